/*
 * Builds the library's data module. After each connect, its database runs a session set-up, and at
 * creation the grid localizer loads the translation file that sits beside the host executable, if
 * there is one. Database1AfterConnect uses one query to enable the database role with the
 * configured password, set the session's NLS parameters and then the default company, in that
 * order. SetEmpresa changes the company later through the alias.
 */
#include "U_DataModule_Library.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>
#include <stdexcept>

#include "Application.h"
#include "DeploymentSettings.h"
#include "db/Query.h"
#include "ui/Formats.h"

namespace kavri {

TDataModule_Library* DataModule_Library = nullptr;

namespace {
const char* const kTranslationFile = "traducaodevexpress.ini";
constexpr int kLocalizerLanguage = 1;
}  // namespace

TDataModule_Library::TDataModule_Library() : siLangDispatcher_Main(new ui::TsiLangDispatcher(this)) {
    // Assigned before DataModuleCreate, so any connect after construction runs the session set-up.
    Database1.AfterConnect = [this](db::Database& d) { Database1AfterConnect(d); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() = default;

void TDataModule_Library::DataModuleCreate() {
    const QString file = QFileInfo(TApplication::Instance().ExeName()).absoluteDir().filePath(QLatin1String(kTranslationFile));
    if (!QFileInfo::exists(file)) return;
    // A file the localizer cannot read leaves the pack's own texts, as a missing one does.
    try {
        cxLocalizer.LoadFromFile(file);
    } catch (const std::exception& e) {
        qWarning("%s; a grade mantém os seus próprios textos", e.what());
        return;
    }
    // Index 1 is the second section as it stands in the file.
    cxLocalizer.SetLanguageIndex(kLocalizerLanguage);
    cxLocalizer.SetActive(true);
}

void TDataModule_Library::Database1AfterConnect(db::Database& database) {
    const auto password = RolePassword();
    // Raises before any query is run, so no session step runs without the role.
    if (!password)
        throw std::runtime_error("A senha do papel de banco de dados KAVRI_USER não está configurada (KAVRI_ROLE_PASSWORD).");
    db::Query q(database);
    q.SQL().Add("SELECT kavri.set_role('KAVRI_USER', :senha)");
    q.ParamByName("senha").SetAsString(password->toStdString());
    q.Open();
    q.Close();
    q.SQL().Clear();
    q.SQL().Add("SELECT kavri.set_nls_parameters()");
    q.Open();
    q.Close();
    q.SQL().Clear();
    q.SQL().Add("SELECT pkg_kavri.set_empresa(:empresa)");
    q.ParamByName("empresa").SetAsFloat(EmpresaPadrao(database.Params()));
    q.Open();
}

void TDataModule_Library::SetEmpresa(double empresa) {
    db::Query q("Data_Base");
    q.SQL().Add("SELECT pkg_kavri.set_empresa(:empresa)");
    q.ParamByName("empresa").SetAsFloat(empresa);
    q.Open();
}

double EmpresaPadrao(const db::ParamLines& params) {
    const auto value = params.Find("DEFAULT COMPANY");
    // A missing key gives company 1, the same as a value that does not parse as a number.
    if (!value) return 1;
    const auto n = ui::ParseNumber(QString::fromStdString(*value));
    return n ? db::ToFloat(db::Value(*n)) : 1;
}

}  // namespace kavri
