#include <QApplication>
#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QPointer>

#include "LibraryFixture.h"
#include "dda/U_IntegracaoDDA.h"
#include "framework/LocalClock.h"
#include "host/Application.h"
#include "host/U_DataModule_Library.h"
#include "host/U_Erro.h"
#include "ui/EventGuard.h"
#include "host/U_Library.h"
#include "db/Query.h"

namespace kavri::test {
namespace {

const QString kClockWarning = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

class LibraryLifecycle : public LibraryFixture {
protected:
    // Moves the server clock of the host's session relative to the real one and
    // pins the local clock to the real one.
    void serverAhead(const std::string& interval) {
        hostExec("SET kavri.clock_offset = '" + interval + "'");
        SetLocalClock([] { return QDateTime::currentDateTime(); });
    }

    // Opens the modal window and tells whether it was shown.
    bool openModalAndClose() {
        bool shown = false;
        dialogs_.onModal = [&shown](QDialog& window) {
            shown = qobject_cast<TF_IntegracaoDDA*>(&window) != nullptr;
            return int(QDialog::Accepted);
        };
        Ex_F_IntegracaoDDA(true);
        dialogs_.onModal = {};
        return shown;
    }
};

TEST_F(LibraryLifecycle, HandOverRowsOrderedByNumberAndConsumed) {
    writeHandOver({{"*BDE*USER NAME", "joao", 2}, {"*BDE*LANGUAGE", "3", 1}, {"*BDE*A*BDE*B", "x", 3},
                   {"OTHER", "kept", 4}});
    DBSync(host_.get());
    const auto& lines = DataModule_Library->Database1.Params().Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "LANGUAGE=3");
    EXPECT_EQ(lines[1], "USER NAME=joao");
    EXPECT_EQ(lines[2], "AB=x");
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 3);
    EXPECT_EQ(hostValue("SELECT count(*) FROM kavri.kavri_session WHERE name LIKE '*BDE*%'"), "0");
    EXPECT_EQ(hostValue("SELECT count(*) FROM kavri.kavri_session"), "1");
    EXPECT_TRUE(DataModule_Library->Database1.Attached());
}

TEST_F(LibraryLifecycle, LanguageDefaultsToPortuguese) {
    struct Case {
        std::vector<std::tuple<std::string, std::string, int>> rows;
        int language;
    };
    const Case cases[] = {{{}, 1}, {{{"*BDE*LANGUAGE", "abc", 1}}, 1}, {{{"*BDE*LANGUAGE", "2", 1}}, 2}};
    for (const Case& c : cases) {
        writeHandOver(c.rows);
        DBSync(host_.get());
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), c.language);
    }
}

TEST_F(LibraryLifecycle, SecondDBSyncWithoutNewRowsEmptiesTheParameters) {
    writeHandOver({{"*BDE*LANGUAGE", "3", 1}});
    DBSync(host_.get());
    DBSync(host_.get());
    EXPECT_EQ(DataModule_Library->Database1.Params().Count(), 0);
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 1);
}

TEST_F(LibraryLifecycle, ModalWindowOpensWithinThreeHours) {
    DBSync(host_.get());
    serverAhead("2 hours 59 minutes");
    EXPECT_TRUE(openModalAndClose());
    EXPECT_EQ(F_IntegracaoDDA, nullptr);
    ASSERT_EQ(dialogs_.asks().size(), 1);
    EXPECT_EQ(dialogs_.lastAsk().kind, ui::AskKind::ModalWindow);
}

TEST_F(LibraryLifecycle, ModalWindowRefusedWhenClocksDiffer) {
    DBSync(host_.get());
    serverAhead("-3 hours -1 minute");
    EXPECT_FALSE(openModalAndClose());
    ASSERT_EQ(dialogs_.asks().size(), 1);
    EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Warning);
    EXPECT_EQ(dialogs_.lastAsk().text, kClockWarning);
    EXPECT_EQ(F_IntegracaoDDA, nullptr);
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(windows.begin(), windows.end(),
                             [](QWidget* w) { return qobject_cast<TF_IntegracaoDDA*>(w) != nullptr; }));
}

TEST_F(LibraryLifecycle, ModelessWindowSkipsTheClockCheckAndDiesAtLibExit) {
    DBSync(host_.get());
    serverAhead("10 hours");
    Ex_F_IntegracaoDDA(false);
    QPointer<TF_IntegracaoDDA> window = F_IntegracaoDDA;
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    window->close();  // only hidden: the library still owns it
    EXPECT_TRUE(window);
    Ex_F_IntegracaoDDA(false);
    QPointer<TF_IntegracaoDDA> second = F_IntegracaoDDA;
    EXPECT_NE(window.data(), second.data());
    LibExit();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(dialogs_.asks().isEmpty());
}

TEST_F(LibraryLifecycle, UnhandledErrorsReachTheErrorWindowAfterDBSync) {
    DBSync(host_.get());
    QString shown;
    dialogs_.onModal = [&shown](QDialog& window) {
        if (auto* erro = qobject_cast<TF_Erro*>(&window)) shown = erro->Memo1->toPlainText();
        return int(QDialog::Accepted);
    };
    QObject sender;
    ui::guarded(&sender, [] { throw std::runtime_error("ERROR: permission denied for table titulo_pagar"); });
    dialogs_.onModal = {};
    EXPECT_EQ(shown, QStringLiteral("Usuário sem permissão para esta operação."));
}

TEST_F(LibraryLifecycle, WindowBeforeDBSyncIsRefused) {
    EXPECT_THROW(Ex_F_IntegracaoDDA(true), std::logic_error);
    EXPECT_EQ(F_IntegracaoDDA, nullptr);
}

TEST_F(LibraryLifecycle, DefaultCompanyOfTheParameters) {
    struct Case {
        const char* lines;
        double company;
    };
    const Case cases[] = {{"", 1}, {"DEFAULT COMPANY=15\n", 15}, {"DEFAULT COMPANY=abc\n", 1}};
    for (const Case& c : cases) {
        db::ParamLines params;
        params.SetText(c.lines);
        EXPECT_EQ(EmpresaPadrao(params), c.company) << c.lines;
    }
}

TEST_F(LibraryLifecycle, OwnConnectionEnablesTheRoleAndSetsTheCompany) {
    hostExec("INSERT INTO kavri.role_senha VALUES ('kavri_user', md5('s3cret' || 'kavri_user')) ON CONFLICT DO NOTHING");
    db::Database& database = DataModule_Library->Database1;
    const char* user = std::getenv("PGUSER");
    database.Params().SetText("SERVER NAME=" + suiteConninfo() + "\nUSER NAME=" + (user ? user : "") +
                              "\nDEFAULT COMPANY=15\n");
    struct Case {
        const char* password;  // nullptr: not configured
        bool connects;
    };
    const Case cases[] = {{nullptr, false}, {"wrong", false}, {"s3cret", true}};
    for (const Case& c : cases) {
        if (c.password)
            setenv("KAVRI_ROLE_PASSWORD", c.password, 1);
        else
            unsetenv("KAVRI_ROLE_PASSWORD");
        if (c.connects) {
            database.Open();
        } else {
            EXPECT_ANY_THROW(database.Open());
        }
        EXPECT_EQ(database.Connected(), c.connects);
    }
    unsetenv("KAVRI_ROLE_PASSWORD");
    db::Query q("Data_Base");
    q.SQL().Add("SELECT current_user AS usuario, pkg_kavri.get_empresa() AS empresa");
    q.Open();
    EXPECT_EQ(q.FieldByName("USUARIO").AsString(), "kavri_user");
    EXPECT_EQ(q.FieldByName("EMPRESA").AsInteger(), 15);
    database.Close();
}

TEST_F(LibraryLifecycle, TranslationFileBesideTheExecutable) {
    EXPECT_FALSE(DataModule_Library->cxLocalizer.Active());
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath("traducaodevexpress.ini");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write("[English]\nsGridGroupByBox=Drag a column here\n[Portuguese]\nsGridGroupByBox=Arraste uma coluna aqui\n");
    }
    LibExit();
    LibInit();
    QFile::remove(file);
    const TcxLocalizer& localizer = DataModule_Library->cxLocalizer;
    EXPECT_TRUE(localizer.Active());
    EXPECT_EQ(localizer.LanguageIndex(), 1);
    EXPECT_EQ(localizer.Translate("sGridGroupByBox", "x"), QStringLiteral("Arraste uma coluna aqui"));
}

}  // namespace
}  // namespace kavri::test
