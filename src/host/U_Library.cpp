/*
 * Runs the library inside the host as a four-step life cycle tracked in g_state. LibInit creates
 * the module-wide forms and the data module and moves the state from Unloaded to Loaded. DBSync
 * attaches the data module's database to the host's PostgreSQL handle, loads the session hand-over
 * rows as its parameters, sets the language and moves the state to Connected; it may be called
 * again while Loaded or Connected. Ex_F_IntegracaoDDA runs only when the state is Connected, and
 * hands each new DDA window to ExibeFormulario. LibExit frees everything and ends in Released.
 */
#include "U_Library.h"

#include <QApplication>
#include <QLocale>
#include <QScopeGuard>
#include <stdexcept>
#include <utility>

#include "Application.h"
#include "U_DataModule_Library.h"
#include "U_Erro.h"
#include "dda/U_IntegracaoDDA.h"
#include "framework/LocalClock.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_PesquisaGlobal5Report.h"
#include "framework/U_RotinasBD.h"
#include "framework/UDeDadosParaJSON.h"
#include "payables/CopiaAnexo.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"

namespace kavri {

// A QPointer, so it turns null as soon as the window it names is destroyed, whether by
// ExibeFormulario's guard or by LibExit.
QPointer<TF_IntegracaoDDA> F_IntegracaoDDA;

namespace {

// Only the four entry points change this value; LibExit reads it so that a call before LibInit, or
// a second call, does nothing.
LibraryState g_state = LibraryState::Unloaded;
// 3 * 60 * 60 = 10800 seconds. A modal show is refused when the two clocks differ by more than
// this, in either direction.
constexpr qint64 kClockTolerance = 3 * 60 * 60;  // 0.125 day, in seconds

// The LANGUAGE parameter is trimmed and read as an integer. An absent, empty or non-numeric value
// gives 1; " 2 " gives 2 and "pt" gives 1.
int languageFrom(const db::ParamLines& params) {
    bool ok = false;
    const int n = QString::fromStdString(params.Value("LANGUAGE")).trimmed().toInt(&ok);
    return ok ? n : 1;
}

}  // namespace

LibraryState State() { return g_state; }

// If any constructor throws, every global is nulled, ReleaseRemaining runs for the objects already
// handed to the application, the JSON fields are freed and the exception propagates, so the state
// stays Unloaded.
void LibInit() {
    try {
        CriaCamposJSON();
        F_PesquisaGlobal = TApplication::Instance().Own(new TF_PesquisaGlobal());
        F_PesquisaGlobal2 = TApplication::Instance().Own(new TF_PesquisaGlobal2());
        F_PesquisaGlobal5 = TApplication::Instance().Own(new TF_PesquisaGlobal5());
        F_PesquisaGlobal5Report = TApplication::Instance().Own(new TF_PesquisaGlobal5Report());
        F_Erro = TApplication::Instance().Own(new TF_Erro());
        DataModule_Library = TApplication::Instance().Own(new TDataModule_Library());
    } catch (...) {
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
        F_PesquisaGlobal5 = nullptr;
        F_PesquisaGlobal5Report = nullptr;
        F_Erro = nullptr;
        DataModule_Library = nullptr;
        TApplication::Instance().ReleaseRemaining();
        LiberaCamposJSON();
        throw;
    }
    // Reached only after every object exists, so a failed start leaves the default locale as it
    // was.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    g_state = LibraryState::Loaded;
}

// Throws logic_error before LibInit or after LibExit, and invalid_argument on a null handle.
void DBSync(void* connectionHandle) {
    if (g_state != LibraryState::Loaded && g_state != LibraryState::Connected)
        throw std::logic_error("DBSync: the library is not loaded.");
    if (!connectionHandle) throw std::invalid_argument("DBSync: no database connection was handed over.");
    // The handler dereferences F_Erro, which exists from LibInit until LibExit clears this
    // handler.
    ui::setErrorHandler([](QObject* sender, const std::exception& error) { F_Erro->Translate(sender, error); });
    auto* handle = static_cast<PGconn*>(connectionHandle);
    db::Database& database = DataModule_Library->Database1;
    // The handle is attached once so the hand-over rows can be read through the host's own
    // session. It is then detached while the parameter text is replaced, and attached again with
    // those parameters.
    database.Close();
    database.Attach(handle);
    const QString params = LeParametrosSessao();
    database.Detach();
    database.Params().SetText(params.toStdString());
    database.Attach(handle);
    // The language comes from the parameters just loaded, so it follows the hand-over rows of this
    // session.
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(languageFrom(database.Params()));
    g_state = LibraryState::Connected;
}

// Builds one "name=value" line per row, in n_value order, with "*BDE*" replaced by nothing; a row
// "*BDE*USER" with value "x" gives "USER=x\n". The rows are deleted after reading, so a second
// call returns an empty string. If the read throws, the rows stay.
QString LeParametrosSessao() {
    db::Query q(kDataBase);
    q.SQL().Add("SELECT * FROM kavri.kavri_session WHERE name LIKE '*BDE*%' ORDER BY n_value");
    q.Open();
    QString lines;
    for (q.First(); !q.Eof(); q.Next())
        lines += SubstituiTexto(QString::fromStdString(q.FieldByName("NAME").AsString()), QStringLiteral("*BDE*"), {}) +
                 QLatin1Char('=') + QString::fromStdString(q.FieldByName("C_VALUE").AsString()) + QLatin1Char('\n');
    q.Close();
    q.SQL().Clear();
    q.SQL().Add("DELETE FROM kavri.kavri_session WHERE name LIKE '*BDE*%'");
    q.ExecSQL();
    return lines;
}

// Each call builds a new window and repoints F_IntegracaoDDA at it. An earlier modeless window
// stays open.
void Ex_F_IntegracaoDDA(bool modal) {
    if (g_state != LibraryState::Connected)
        throw std::logic_error("Ex_F_IntegracaoDDA: the host has not handed over its connection (DBSync).");
    F_IntegracaoDDA = TApplication::Instance().Own(new TF_IntegracaoDDA());
    ExibeFormulario(F_IntegracaoDDA, modal);
}

void ExibeFormulario(TF_IntegracaoDDA* form, bool modal) {
    // Destroys the window it was given, in every outcome but a modeless show;
    // F_IntegracaoDDA may name another window by then (one opened modeless
    // during the modal run), which lives on.
    auto destroi = qScopeGuard([window = QPointer<TF_IntegracaoDDA>(form)] { delete window.data(); });
    const QDateTime servidor = DataHoraServidor();
    const QDateTime local = LocalNow();
    // The guard is dismissed, so the window outlives this call and the clock check does not apply
    // to it.
    if (!modal) {
        form->show();
        destroi.dismiss();
        return;
    }
    // secsTo gives local minus server in seconds. With a server at 10:00 and a local clock at
    // 13:30 the result is 12600, which is above 10800, so only the warning shows and the guard
    // destroys the unseen window.
    const qint64 diferenca = servidor.secsTo(local);
    if (diferenca > kClockTolerance || diferenca < -kClockTolerance)
        ui::dialogs().message(ui::MessageKind::Warning,
                              QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    else
        ui::dialogs().execModal(*form);
}

// The order is: DDA windows first, then the error handler, then F_Erro (which that handler calls),
// then the other objects, the JSON fields and the attachment-copy folder.
void LibExit() {
    if (g_state == LibraryState::Released || g_state == LibraryState::Unloaded) return;
    // Hidden modeless windows go first: nothing holding controls may outlive the release.
    TApplication::Instance().ReleaseAll<TF_IntegracaoDDA>();
    ui::setErrorHandler({});
    delete std::exchange(F_PesquisaGlobal, nullptr);
    delete std::exchange(F_PesquisaGlobal2, nullptr);
    delete std::exchange(F_PesquisaGlobal5, nullptr);
    delete std::exchange(F_PesquisaGlobal5Report, nullptr);
    delete F_Erro;
    F_Erro = nullptr;
    delete DataModule_Library;
    DataModule_Library = nullptr;
    TApplication::Instance().ReleaseRemaining();
    LiberaCamposJSON();
    LiberaPastaCopiasAnexos();
    g_state = LibraryState::Released;
}

}  // namespace kavri
