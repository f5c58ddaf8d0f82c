// Locking and enabling walkers, the read-only look, the tool bar layout and
// the workstation name.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QToolButton>
#include <functional>

#include "framework/C_Global_Form.h"
#include "framework/U_RotinasInterface.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/GridControl.h"
#include "ui/RadioGroup.h"

#include <gtest/gtest.h>

namespace kavri {
namespace {

class OutraEdit : public QLineEdit {};

bool readOnly(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->isReadOnly();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->isReadOnly();
    if (auto* c = qobject_cast<const ui::DBComboBox*>(w)) return c->isReadOnly();
    if (auto* l = qobject_cast<const ui::DBLookupComboBox*>(w)) return l->isReadOnly();
    if (auto* r = qobject_cast<const ui::DBRadioGroup*>(w)) return r->isReadOnly();
    return false;
}

struct Kind {
    const char* name;
    std::function<QWidget*(QWidget*)> make;
};

const Kind kinds[] = {
    {"QLineEdit", [](QWidget* p) { return new QLineEdit(p); }},
    {"DBEdit", [](QWidget* p) { return new ui::DBEdit(p); }},
    {"memo", [](QWidget* p) { return new ui::Memo(p); }},
    {"DBMemo", [](QWidget* p) { return new ui::DBMemo(p); }},
    {"DateEdit", [](QWidget* p) { return new ui::DateEdit(p); }},
    {"DBDateEdit", [](QWidget* p) { return new ui::DBDateEdit(p); }},
    {"DBLookupComboBox", [](QWidget* p) { return new ui::DBLookupComboBox(p); }},
    {"DBCalcEdit", [](QWidget* p) { return new ui::DBCalcEdit(p); }},
    {"DBComboBox", [](QWidget* p) { return new ui::DBComboBox(p); }},
    {"subclass of QLineEdit", [](QWidget*) -> QWidget* { return new OutraEdit(); }},
};

struct LookCase {
    const char* kind;
    bool changed;
    bool tabStopWhenLocked;
};

class ReadOnlyLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(ReadOnlyLook, LockingAndUnlockingOneEditControl) {
    const LookCase& c = GetParam();
    QWidget parent;
    QWidget* w = nullptr;
    for (const Kind& k : kinds)
        if (std::string(k.name) == c.kind) w = k.make(&parent);
    ASSERT_NE(w, nullptr);
    w->setParent(&parent);
    w->setEnabled(false);
    const QColor before = w->palette().color(QPalette::Base);

    HabilitaEdicaoCampo(w, false);
    EXPECT_EQ(readOnly(w), c.changed);
    EXPECT_FALSE(w->isEnabled()) << "locking leaves enabled alone";
    EXPECT_EQ(w->palette().color(QPalette::Base), c.changed ? CorBloqueado : before);
    if (c.changed) {
        EXPECT_EQ(bool(w->focusPolicy() & Qt::TabFocus), c.tabStopWhenLocked);
    }

    HabilitaEdicaoCampo(w, true);
    EXPECT_FALSE(readOnly(w));
    EXPECT_EQ(w->isEnabled(), c.changed);
    if (c.changed) {
        EXPECT_EQ(w->palette().color(QPalette::Base), CorEditavel);
        EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReadOnlyLook,
                         ::testing::Values(LookCase{"QLineEdit", true, false}, LookCase{"DBEdit", true, false},
                                           LookCase{"memo", true, true}, LookCase{"DBMemo", true, true},
                                           LookCase{"DateEdit", true, false}, LookCase{"DBDateEdit", true, false},
                                           LookCase{"DBLookupComboBox", true, false}, LookCase{"DBCalcEdit", true, false},
                                           LookCase{"DBComboBox", true, false},
                                           LookCase{"subclass of QLineEdit", false, false}));

TEST(HabilitaEdicao, APanelWithOneChildIsLeftAloneAndOneWithTwoIsWalked) {
    QWidget root;
    auto* umFilho = new QWidget(&root);
    auto* sozinho = new QLineEdit(umFilho);
    auto* doisFilhos = new QWidget(&root);
    auto* a = new ui::DBEdit(doisFilhos);
    auto* b = new ui::Memo(doisFilhos);
    auto* botao = new QToolButton(&root);
    auto* radio = new ui::RadioGroup(&root);
    auto* dbRadio = new ui::DBRadioGroup(&root);
    auto* lookup = new ui::DBLookupComboBox(&root);

    HabilitaEdicao(&root, 0);
    EXPECT_FALSE(sozinho->isReadOnly());
    EXPECT_TRUE(a->isReadOnly());
    EXPECT_TRUE(b->isReadOnly());
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_FALSE(radio->isEnabled());
    EXPECT_TRUE(dbRadio->isEnabled());
    EXPECT_TRUE(dbRadio->isReadOnly());
    EXPECT_TRUE(lookup->isReadOnly());

    HabilitaEdicao(&root, 1);
    EXPECT_FALSE(a->isReadOnly());
    EXPECT_TRUE(botao->isEnabled());
    EXPECT_TRUE(radio->isEnabled());
    EXPECT_FALSE(dbRadio->isReadOnly());
}

TEST(HabilitaControles, EachKindOfChildGetsItsRuleAlsoInsideInnerPanels) {
    QWidget root;
    auto* panel = new QWidget(&root);
    auto* edit = new QLineEdit(panel);
    auto* dbEdit = new ui::DBEdit(&root);
    auto* date = new ui::DBDateEdit(&root);
    auto* memo = new ui::DBMemo(&root);
    auto* botao = new QPushButton(&root);
    auto* check = new ui::DBCheckBox(&root);
    auto* radio = new ui::DBRadioGroup(&root);
    auto* lookup = new ui::DBLookupComboBox(&root);
    auto* grid = new ui::GridControl(&root);
    auto* combo = new QComboBox(&root);
    auto* calc = new ui::DBCalcEdit(&root);

    HabilitaControles(&root, false);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(dbEdit->isReadOnly());
    EXPECT_FALSE(date->isEnabled());
    EXPECT_FALSE(date->isReadOnly());
    for (QWidget* w : std::initializer_list<QWidget*>{memo, botao, check, radio, lookup, grid})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    EXPECT_TRUE(combo->isEnabled()) << "not one of the kinds: left alone";
    EXPECT_TRUE(calc->isEnabled());
    EXPECT_FALSE(calc->isReadOnly());

    HabilitaControles(&root, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(date->isEnabled());
    EXPECT_TRUE(grid->isEnabled());
}

TEST(OrganizaBotoesToolBar, PlacesTheShownButtonsByTag) {
    QWidget toolBar;
    auto* b0 = new QToolButton(&toolBar);
    auto* b2 = new QToolButton(&toolBar);
    auto* b1 = new QToolButton(&toolBar);
    auto* semTag = new QToolButton(&toolBar);
    for (auto [b, tag, x] : {std::tuple{b0, 0, 200}, {b2, 2, 10}, {b1, 1, 300}, {semTag, 9, 77}}) {
        SetTag(b, tag);
        b->setGeometry(x, 3, 60 + tag, 26);
    }
    b1->hide();
    OrganizaBotoesToolBar(&toolBar);
    EXPECT_EQ(b0->x(), 0);
    EXPECT_EQ(b2->x(), 60);
    EXPECT_EQ(b1->x(), 300) << "hidden: not moved";
    EXPECT_EQ(semTag->x(), 77) << "tag beyond the count: not moved";
    EXPECT_EQ(b2->y(), 3);
}

struct EstacaoCase {
    const char* clientName;
    bool computador;
    const char* esperado;
};

class NomeEstacaoTest : public ::testing::TestWithParam<EstacaoCase> {
protected:
    void TearDown() override { qunsetenv("ClientName"); }
};

TEST_P(NomeEstacaoTest, UsesClientNameOnlyWhenItNamesAStation) {
    const auto& c = GetParam();
    qputenv("ClientName", QByteArray(c.clientName));
    QString computador = QSysInfo::machineHostName().left(15);
    for (QChar& ch : computador)
        if (ch >= u'a' && ch <= u'z') ch = QChar(ch.unicode() - 32);
    EXPECT_EQ(NomeEstacao(), c.computador ? computador : QString::fromUtf8(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(Values, NomeEstacaoTest,
                         ::testing::Values(EstacaoCase{"", true, ""}, EstacaoCase{"  abc  ", true, ""},
                                           EstacaoCase{"Console", true, ""}, EstacaoCase{"MS Sans Serif", true, ""},
                                           EstacaoCase{"esta?cao", true, ""}, EstacaoCase{"est\xc3\xbf" "cao", true, ""},
                                           EstacaoCase{"caixa07", false, "CAIXA07"},
                                           EstacaoCase{" caixa-á1 ", false, " CAIXA-á1 "}));

}  // namespace
}  // namespace kavri
