// Esc in a window that previews its keys while a popup is open over one of
// its controls (a drop-down list, a calendar, a completer): only the popup
// closes; the window's Esc shortcut, its key handler and the dialog's own Esc
// never see the key. With no popup open, Esc is the window's again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "ui/KeyPreview.h"

namespace kavri::ui::test {
namespace {

// A dialog whose exit entry answers Esc, as the library's windows have.
class JanelaComSaida : public QDialog {
public:
    JanelaComSaida() {
        auto* layout = new QVBoxLayout(this);
        lista->addItems({QStringLiteral("%"), QStringLiteral("$")});
        data->setCalendarPopup(true);
        auto* completer = new QCompleter(QStringList{QStringLiteral("Alpha"), QStringLiteral("Alvorada")}, texto);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        texto->setCompleter(completer);
        for (QWidget* w : std::initializer_list<QWidget*>{lista, data, texto}) layout->addWidget(w);
        sair->setShortcut(Qt::Key_Escape);
        addAction(sair);
        connect(sair, &QAction::triggered, this, [this] {
            ++saidas;
            close();
        });
        new KeyPreview(this, [this](QKeyEvent* key) {
            if (key->key() == Qt::Key_Escape) ++vistasPelaJanela;
            return false;
        });
    }
    QComboBox* lista = new QComboBox(this);
    QDateEdit* data = new QDateEdit(QDate(2026, 12, 16), this);
    QLineEdit* texto = new QLineEdit(this);
    QAction* sair = new QAction(QStringLiteral("&Sair"), this);
    int saidas = 0;
    int vistasPelaJanela = 0;
};

// Where a key typed while a popup is open goes: the popup's focused control, else the popup.
void escNoPopup() {
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
}

struct CasoPopup {
    const char* nome;
    std::function<void(JanelaComSaida&)> abre;
};

class PopupEsc : public ::testing::TestWithParam<CasoPopup> {};

TEST_P(PopupEsc, ClosesOnlyThePopupAndTheNextEscClosesTheWindow) {
    JanelaComSaida janela;
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    GetParam().abre(janela);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the popup opened";
    escNoPopup();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the popup closed";
    EXPECT_TRUE(janela.isVisible()) << "the window stays";
    EXPECT_EQ(janela.saidas, 0) << "its Esc entry did not run";
    EXPECT_EQ(janela.vistasPelaJanela, 0) << "its key handler did not get the key";

    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QTest::keyClick(janela.focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(janela.saidas, 1) << "no popup open: Esc is the window's";
    EXPECT_FALSE(janela.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupEsc,
    ::testing::Values(CasoPopup{"DropDownList",
                           [](JanelaComSaida& j) {
                               j.lista->setFocus();
                               j.lista->showPopup();
                           }},
                      CasoPopup{"Calendar",
                           [](JanelaComSaida& j) {
                               j.data->setFocus();
                               // A click on the arrow at the right end.
                               QTest::mouseClick(j.data, Qt::LeftButton, {},
                                                 QPoint(j.data->width() - 6, j.data->height() / 2));
                           }},
                      CasoPopup{"Completer",
                           [](JanelaComSaida& j) {
                               j.texto->setFocus();
                               QTest::keyClicks(j.texto, QStringLiteral("Al"));
                           }}),
    [](const ::testing::TestParamInfo<CasoPopup>& info) { return std::string(info.param.nome); });

// A popup of another window (a modal one over this) is not this window's to close.
TEST(PopupEscDeOutraJanela, LeavesThePopupOfAnotherWindowToThatWindow) {
    JanelaComSaida baixo;
    baixo.show();
    JanelaComSaida cima;
    cima.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&cima));
    cima.lista->setFocus();
    cima.lista->showPopup();
    escNoPopup();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(baixo.isVisible());
    EXPECT_TRUE(cima.isVisible());
    EXPECT_EQ(baixo.saidas + cima.saidas, 0);
}

}  // namespace
}  // namespace kavri::ui::test
