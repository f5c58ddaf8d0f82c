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
#include "db/DatabaseError.h"
#include "db/Query.h"
#include "ServerFailure.h"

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

TEST_F(LibraryLifecycle, AModelessWindowOpenedDuringAModalRunOutlivesIt) {
    DBSync(host_.get());
    serverAhead("0 minutes");
    QPointer<TF_IntegracaoDDA> modal;
    QPointer<TF_IntegracaoDDA> modeless;
    dialogs_.onModal = [&](QDialog& window) {
        modal = qobject_cast<TF_IntegracaoDDA*>(&window);
        Ex_F_IntegracaoDDA(false);
        modeless = F_IntegracaoDDA;
        return int(QDialog::Accepted);
    };
    Ex_F_IntegracaoDDA(true);
    dialogs_.onModal = {};
    ASSERT_EQ(dialogs_.asks().size(), 1) << "the modal run";
    EXPECT_TRUE(modal.isNull()) << "the modal window is destroyed";
    ASSERT_TRUE(modeless) << "the modeless window lives on";
    EXPECT_NE(modal.data(), modeless.data());
    EXPECT_TRUE(modeless->isVisible());
    EXPECT_EQ(F_IntegracaoDDA.data(), modeless.data());
}

TEST_F(LibraryLifecycle, AWindowThatCannotShowIsDestroyed) {
    DBSync(host_.get());
    FailingFunction clock("kavri.sysdate()", {"P0001", "relógio indisponível"});
    for (bool modal : {true, false}) {
        EXPECT_THROW(Ex_F_IntegracaoDDA(modal), db::DatabaseError) << modal;
        EXPECT_TRUE(F_IntegracaoDDA.isNull()) << modal;
        const QWidgetList windows = QApplication::topLevelWidgets();
        EXPECT_TRUE(std::none_of(windows.begin(), windows.end(),
                                 [](QWidget* w) { return qobject_cast<TF_IntegracaoDDA*>(w) != nullptr; }))
            << modal;
    }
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
    execSql("INSERT INTO kavri.role_senha VALUES ('kavri_user', md5('s3cret' || 'kavri_user')) ON CONFLICT DO NOTHING");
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

// Warnings written through Qt while the object lives.
class Warnings {
public:
    Warnings() : previous_(qInstallMessageHandler(&Warnings::record)) { texts().clear(); }
    ~Warnings() { qInstallMessageHandler(previous_); }
    static QStringList& texts() {
        static QStringList t;
        return t;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) texts() << text;
    }
    QtMessageHandler previous_;
};

// One case at a time: every case of the suite reads the file beside the executable.
TEST_F(LibraryLifecycle, TranslationFileBesideTheExecutable) {
    EXPECT_FALSE(DataModule_Library->cxLocalizer.Active());
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath("traducaodevexpress.ini");
    struct Case {
        const char* what;
        const char* content;  // nullptr: a folder of that name
        bool active;
        const char* text;
        const char* warning;  // %1 the file; nullptr: none
    };
    const Case cases[] = {
        {"sections in file order, a text with a comma",
         "[Spanish]\nsGridGroupByBox=Arrastre una columna aqui\n[English]\nsGridGroupByBox=Drag a column, then drop\n", true,
         "Drag a column, then drop", nullptr},
        {"a line that is no text", "[Spanish]\nsGridGroupByBox=Arrastre\n[English]\nsGridGroupByBox=Drag\nno text here\n",
         false, "x", "O arquivo de tradução %1 não é um arquivo INI válido; a grade mantém os seus próprios textos"},
        {"a folder", nullptr, false, "x",
         "Não foi possível ler o arquivo de tradução %1; a grade mantém os seus próprios textos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.content) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
            f.write(c.content);
        } else {
            ASSERT_TRUE(QDir().mkpath(file));
        }
        LibExit();
        Warnings warnings;
        LibInit();
        if (c.content)
            QFile::remove(file);
        else
            QDir(file).removeRecursively();
        EXPECT_EQ(State(), LibraryState::Loaded);
        const TcxLocalizer& localizer = DataModule_Library->cxLocalizer;
        EXPECT_EQ(localizer.Active(), c.active);
        EXPECT_EQ(localizer.Translate("sGridGroupByBox", "x"), QString::fromUtf8(c.text));
        if (c.active) {
            EXPECT_EQ(localizer.LanguageIndex(), 1);
        }
        EXPECT_EQ(warnings.texts(), c.warning ? QStringList{QString::fromUtf8(c.warning).arg(file)} : QStringList{});
    }
}

}  // namespace
}  // namespace kavri::test
