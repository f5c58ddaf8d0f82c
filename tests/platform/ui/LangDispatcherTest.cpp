// The language dispatcher and the windows' translation tables.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/LangDispatcher.h"

namespace kavri::ui {
namespace {

// Each window registers one text per language, in the order Portuguese, Spanish, English. The case
// table shows requesting 1, 2 or 3 picks them. The widgets and lang are owned by window through
// their parent, and window is destroyed before dispatcher by member order.
class LangTest : public ::testing::Test {
protected:
    TsiLangDispatcher dispatcher;
    QWidget window;
    QPushButton* sair = new QPushButton(&window);
    QLabel* rotulo = new QLabel(&window);
    TsiLang* lang = new TsiLang(&window, &dispatcher);

    void SetUp() override {
        lang->addText(sair, {"&Sair", "&Salir", "E&xit"});
        // Spanish and English are empty, so the label shows "Empresa" in every language, as the
        // case test checks.
        lang->addText(rotulo, {"Empresa", "", ""});
        // The fourth argument names the property to set, here the window title instead of the
        // default text.
        lang->addText(&window, {"Bancos", "Bancos", "Banks"}, "windowTitle");
        lang->addString("IDS_0", {"Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"});
        lang->addString("IDS_1", {"Listagem ", "", ""});
    }
};

// One switch: the language asked for, the one the dispatcher reports as active, and the texts
// expected for the button, the title and IDS_0.
struct LanguageCase {
    int language;
    int active;
    const char* sair;
    const char* title;
    const char* ids0;
};

class LanguageSwitch : public LangTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageSwitch, RegisteredWindowsTakeTheActiveLanguageAndFallBackToPortuguese) {
    const auto& c = GetParam();
    dispatcher.setActiveLanguage(c.language);
    EXPECT_EQ(dispatcher.ActiveLanguage(), c.active);
    EXPECT_EQ(sair->text(), QString::fromUtf8(c.sair));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(rotulo->text(), "Empresa");
    EXPECT_EQ(lang->GetTextOrDefault("IDS_0"), QString::fromUtf8(c.ids0));
    EXPECT_EQ(lang->GetTextOrDefault("IDS_1"), "Listagem ");
}

// Asking for 7, outside 1 to 3, leaves Portuguese (1) active with Portuguese texts.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageSwitch,
                         ::testing::Values(LanguageCase{1, 1, "&Sair", "Bancos", "Deseja excluir registro?"},
                                           LanguageCase{2, 2, "&Salir", "Bancos", "Desea borrar el registro?"},
                                           LanguageCase{3, 3, "E&xit", "Banks", "Do you delete record?"},
                                           LanguageCase{7, 1, "&Sair", "Bancos", "Deseja excluir registro?"}));

// A window registered after the switch to English gets English from addText itself. One later
// switch to Spanish applies it and counts exactly one call of the applied hook.
TEST_F(LangTest, AWindowCreatedLaterStartsInTheActiveLanguageAndAppliesOnChange) {
    dispatcher.setActiveLanguage(English);
    QWidget other;
    auto* b = new QPushButton(&other);
    auto* l = new TsiLang(&other, &dispatcher);
    int applied = 0;
    l->setOnApplied([&] { ++applied; });
    l->addText(b, {"&Novo", "&Nuevo", "&New"});
    EXPECT_EQ(b->text(), "&New");
    dispatcher.setActiveLanguage(Spanish);
    EXPECT_EQ(b->text(), "&Nuevo");
    EXPECT_EQ(applied, 1);
}

// A newly created dispatcher becomes main, and a TsiLang made without one binds to it. Once that
// dispatcher is deleted, the window falls back to Portuguese and main is again the fixture's
// dispatcher.
TEST_F(LangTest, WindowsBindToTheMainDispatcherAndSurviveIt) {
    auto* main = new TsiLangDispatcher;
    EXPECT_EQ(TsiLangDispatcher::main(), main);
    QWidget other;
    auto* l = new TsiLang(&other);
    main->setActiveLanguage(Spanish);
    EXPECT_EQ(l->ActiveLanguage(), Spanish);
    delete main;
    EXPECT_EQ(l->ActiveLanguage(), Portuguese);
    EXPECT_EQ(TsiLangDispatcher::main(), &dispatcher);
}

// A key that was never added gives a null QString.
TEST_F(LangTest, AnUnknownStringIsEmpty) { EXPECT_EQ(lang->GetTextOrDefault("IDS_9"), QString()); }

}  // namespace
}  // namespace kavri::ui
