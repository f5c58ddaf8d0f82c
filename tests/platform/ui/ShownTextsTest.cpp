// What the data-aware controls show a clerk, read from the controls of a
// shown window over a real query: formats set in an after-open step, the
// edit format while focused, the host's edit masks, the read-only look and
// the refusal of a text that is no number.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "ImagemNaFalha.h"
#include "WindowFixture.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBText.h"
#include "ui/DataSource.h"
#include "ui/EditMask.h"
#include "ui/GridControl.h"
#include "ui/ReadOnlyLook.h"

namespace kavri::ui::test {
namespace {

// Three DBEdits and a DBText bound through source_ to q_, which reads the item rows by id. The
// window is shown and made active so clicks move the keyboard focus.
class ShownTexts : public kavri::test::WindowFixture {
protected:
    void SetUp() override {
        kavri::test::WindowFixture::SetUp();
        q_.SQL().SetText("SELECT * FROM item\nORDER BY id");
        q_.SetUpdateObject(&upd_);
        // Each edit gets its own column; rotulo shares VALOR with valor so the two can be
        // compared.
        for (auto [edit, field] : {std::pair{valor, "VALOR"}, {nome, "NOME"}, {grupo, "GRUPO"}}) {
            edit->SetDataSource(&source_);
            edit->SetDataField(field);
        }
        rotulo->SetDataSource(&source_);
        rotulo->SetDataField("VALOR");
        window.resize(300, 120);
        valor->setGeometry(10, 10, 140, 24);
        nome->setGeometry(10, 40, 140, 24);
        grupo->setGeometry(10, 70, 140, 24);
        rotulo->setGeometry(160, 10, 120, 24);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Moves the focus as a click into the edit does.
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2)); }

    // source_ is built before window, so it is destroyed after the window and the controls that
    // point at it.
    DataSource source_{nullptr, &q_};
    QWidget window;
    DBEdit* valor = new DBEdit(&window);
    DBEdit* nome = new DBEdit(&window);
    DBEdit* grupo = new DBEdit(&window);
    DBText* rotulo = new DBText(&window);
};

// Open runs AfterOpen after the controls already heard of the first row. The expected texts show
// the format set there still reaches them. For example, 123456789012.99 under ",0.00" shows groups
// with "." and decimals with ",".
TEST_F(ShownTexts, AFormatSetAfterOpenReachesTheBoundEditAndLabel) {
    q_.AfterOpen = [](db::Query& q) {
        q.FieldByName("VALOR").DisplayFormat = ",0.00";
        q.FieldByName("VALOR").EditFormat = "0.00";
    };
    // The focus goes to nome first so valor is unfocused and shows its display format.
    click(nome);
    q_.Open();
    EXPECT_EQ(valor->text(), "10,50") << "controls were told of the rows before the format was set";
    EXPECT_EQ(rotulo->text(), "10,50");
    q_.Last();
    EXPECT_EQ(valor->text(), "123.456.789.012,99");
    EXPECT_EQ(rotulo->text(), "123.456.789.012,99");

    // Focused, valor switches to EditFormat "0.00": no grouping, so "123456789012,99".
    click(valor);
    ASSERT_TRUE(valor->hasFocus());
    EXPECT_EQ(valor->text(), "123456789012,99") << "the edit format while focused";
    valor->selectAll();
    // "1250" typed over the selection is stored at once as 1250.00, that is 125000 cents. The
    // label follows before the focus leaves.
    QTest::keyClicks(valor, "1250");
    EXPECT_EQ(q_.FieldByName("VALOR").AsMoney().Cents(), 125000);
    EXPECT_EQ(rotulo->text(), "1.250,00") << "the label follows the typed value";
    QTest::keyClick(valor, Qt::Key_Tab);
    EXPECT_FALSE(valor->hasFocus());
    EXPECT_EQ(valor->text(), "1.250,00") << "the display format once the focus left";

    // "R$ " is a literal prefix of the new format, and both controls repaint without any new row
    // or focus change.
    q_.FieldByName("VALOR").DisplayFormat = "R$ ,0.00";
    EXPECT_EQ(valor->text(), "R$ 1.250,00") << "a format set at any time shows at once";
    EXPECT_EQ(rotulo->text(), "R$ 1.250,00");
    const kavri::test::ImagemNaFalha imagem(QStringLiteral("kavri_shown_texts"), window.grab().toImage());
}

// Without an EditFormat, the focused edit drops the grouping but keeps the decimal comma and two
// places. Leaving it brings the display format back.
TEST_F(ShownTexts, WithoutAnEditFormatTheFocusedEditShowsThePlainNumber) {
    q_.AfterOpen = [](db::Query& q) { q.FieldByName("VALOR").DisplayFormat = ",0.00"; };
    click(nome);
    q_.Open();
    q_.Last();
    EXPECT_EQ(valor->text(), "123.456.789.012,99");
    click(valor);
    EXPECT_EQ(valor->text(), "123456789012,99");
    click(nome);
    EXPECT_EQ(valor->text(), "123.456.789.012,99");
}

// hostMask is in host syntax "mask;store;blank". emptyShown is what a null NOME shows, typed is
// the keys, typedShown is what shows after them, and stored is the field's value.
struct MaskCase {
    const char* hostMask;
    const char* emptyShown;
    const char* typed;
    const char* typedShown;
    const char* stored;
};

// The second part decides storage: ";0" stores only the typed characters ("12345678901"), ";1"
// stores the literals too ("123.456.789-01"). The second case has no blank part and still shows
// "_". In the last case, ">" uppercases, so "ab1234" shows "AB-1234" and stores "AB1234".
TEST_F(ShownTexts, TheHostsMasksShowBlanksAndStoreAsTheirSecondPartSays) {
    q_.Open();
    const MaskCase cases[] = {
        {"999.999.999-99;0;_", "___.___.___-__", "12345678901", "123.456.789-01", "12345678901"},
        {"999.999.999-99;0", "___.___.___-__", "12345678901", "123.456.789-01", "12345678901"},
        {"99.999.999/9999-99;0;_", "__.___.___/____-__", "12345678000195", "12.345.678/0001-95", "12345678000195"},
        {"000.000.000-00;1;_", "___.___.___-__", "12345678901", "123.456.789-01", "123.456.789-01"},
        {"!00000\\-000;0; ", "     -   ", "86010190", "86010-190", "86010190"},
        {">LL-0000;0;_", "__-____", "ab1234", "AB-1234", "AB1234"},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.hostMask);
        // Each case starts from a posted null NOME on row 1, with nothing left in edit from the
        // case before.
        q_.Cancel();
        q_.Edit();
        q_.FieldByName("NOME").Clear();
        q_.Post();
        nome->setInputMask(c.hostMask);
        EXPECT_EQ(nome->displayText(), c.emptyShown);
        click(nome);
        // The cursor is put at 0 so the keys fill the mask from its first place, whatever position
        // the click left.
        nome->setCursorPosition(0);
        QTest::keyClicks(nome, c.typed);
        EXPECT_EQ(nome->displayText(), c.typedShown);
        EXPECT_EQ(q_.FieldByName("NOME").AsString(), c.stored);
        click(valor);
        EXPECT_EQ(nome->displayText(), c.typedShown) << "the stored value shown again through the mask";
        q_.Post();
        // coalesce turns a null into '<NULL>', so a value that never reached the table cannot
        // match stored.
        EXPECT_EQ(Seen("SELECT coalesce(nome, '<NULL>') FROM item WHERE id = 1"), c.stored);
    }
}

// Deleting everything leaves only literals and blanks. With ";0" that is stored as null, not as an
// empty text, and the edit shows the blanks again.
TEST_F(ShownTexts, AMaskedEditLeftEmptyStoresNothing) {
    q_.Open();
    q_.Edit();
    q_.FieldByName("NOME").SetAsString("12345678901");
    nome->setInputMask("999.999.999-99;0");
    EXPECT_EQ(nome->displayText(), "123.456.789-01");
    click(nome);
    nome->selectAll();
    QTest::keyClick(nome, Qt::Key_Delete);
    click(valor);
    EXPECT_TRUE(q_.FieldByName("NOME").IsNull());
    EXPECT_EQ(nome->displayText(), "___.___.___-__");
}

// The field's EditMask serves an edit with no mask of its own. The last check reads, through
// QLineEdit, the mask converted to Qt places: ">LL-0000;1;_" becomes ">AA-9999;_".
TEST_F(ShownTexts, TheFieldsEditMaskServesEveryEditWithoutOneOfItsOwn) {
    q_.AfterOpen = [](db::Query& q) { q.FieldByName("NOME").EditMask = "999.999.999-99;0;_"; };
    q_.Open();
    q_.Edit();
    q_.FieldByName("NOME").SetAsString("12345678901");
    EXPECT_EQ(nome->displayText(), "123.456.789-01");
    EXPECT_EQ(nome->inputMask(), "999.999.999-99;0;_");
    nome->setInputMask(">LL-0000;1;_");
    EXPECT_EQ(nome->inputMask(), ">LL-0000;1;_") << "its own mask wins";
    EXPECT_EQ(static_cast<QLineEdit*>(nome)->inputMask(), ">AA-9999;_");
}

// Host 9 becomes Qt 0 and host 0 becomes Qt 9, and L, l, A, a, C, c become A, a, N, n, X, x. ";0"
// clears storeLiterals, while ";1" or no part sets it. A missing blank becomes "_". Host literal
// letters are escaped, as in "<>>BH-0" giving "!>\B\H-9".
TEST(EditMaskConversion, HostPlacesBecomeQtPlaces) {
    struct Case {
        const char* host;
        const char* qt;
        bool storeLiterals;
    };
    for (const Case& c : {Case{"999.999.999-99;0;_", "000.000.000-00;_", false},
                          Case{"99/99/9999", "00/00/0000;_", true},
                          Case{"!000\\.000;1; ", "999.999; ", true},
                          Case{"LlAaCc#;0;*", "AaNnXx#;*", false},
                          Case{"<>>BH-0;0", "!>\\B\\H-9;_", false},
                          Case{"", "", true}}) {
        SCOPED_TRACE(c.host);
        const InputMask m = FromHostMask(c.host);
        EXPECT_EQ(m.qtMask, c.qt);
        EXPECT_EQ(m.storeLiterals, c.storeLiterals);
    }
}

// The colour is read inside the text area near the right end, away from the text. The ASSERT_NE
// makes sure the read-only colour can be told apart from the editable one, and an unbound DBEdit
// is checked too.
TEST_F(ShownTexts, AReadOnlyEditTakesTheReadOnlyColour) {
    q_.Open();
    nome->setReadOnly(true);
    const QColor editable = QApplication::palette(valor).color(QPalette::Base);
    ASSERT_NE(editable, ReadOnlyColour);
    const auto inside = [](QWidget* w) { return w->grab().toImage().pixelColor(w->width() - 6, w->height() / 2); };
    EXPECT_EQ(inside(nome), ReadOnlyColour);
    EXPECT_EQ(inside(valor), editable);
    nome->setReadOnly(false);
    EXPECT_EQ(inside(nome), editable) << "editable again, white again";
    DBEdit criado;
    criado.setReadOnly(true);
    criado.resize(100, 24);
    EXPECT_EQ(inside(&criado), ReadOnlyColour);
}

struct Refusal {
    const char* typed;
    QString shown;
};

// Text that is no integer is refused when the focus tries to leave: the focus stays and one
// message quotes the text. The long case pastes 10000 nines plus "x", and only its first 40
// characters are echoed, followed by "...".
TEST_F(ShownTexts, TextThatIsNoNumberIsRefusedInPortugueseWithAShortEcho) {
    q_.Open();
    const QString longo(10000, u'9');
    for (const Refusal& r : {Refusal{"zq'", "'zq'' não é um valor inteiro válido"},
                             Refusal{nullptr, "'" + longo.left(40) + "...' não é um valor inteiro válido"}}) {
        // Messages from the previous case are cleared so each case checks only its own.
        dialogs_.clear();
        click(grupo);
        grupo->selectAll();
        if (r.typed) {
            QTest::keyClicks(grupo, QString::fromUtf8(r.typed));
        } else {
            QApplication::clipboard()->setText(longo + "x");
            QTest::keyClick(grupo, Qt::Key_V, Qt::ControlModifier);
        }
        click(nome);
        EXPECT_TRUE(grupo->hasFocus()) << "the refused text keeps the focus";
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{r.shown});
        // The focus is still in grupo, so "30" replaces the refused text and the next click
        // leaves; this is the value read at the end.
        grupo->selectAll();
        QTest::keyClicks(grupo, "30");
        click(nome);
    }
    EXPECT_EQ(q_.FieldByName("GRUPO").AsInteger(), 30);
}

// One window with what a title window shows, grabbed to look at: amounts in
// their formats, a label beside them, an empty CPF, a read-only key, a grid
// with long names and a box of operators.
TEST_F(ShownTexts, AWindowShowsAmountsMasksReadOnlyKeysAndWholeColumns) {
    q_.AfterOpen = [](db::Query& q) { q.FieldByName("VALOR").DisplayFormat = ",0.00"; };
    // The long name goes into row 1 before opening, so the grid's first column must widen to show
    // it whole.
    kavri::test::execSql("UPDATE item SET nome = 'Gráfica Paraná Indústria de Papéis' WHERE id = 1");
    click(grupo);
    q_.Open();
    nome->setInputMask("999.999.999-99;0");
    DBEdit chave(&window);
    chave.SetDataSource(&source_);
    chave.SetDataField("ID");
    chave.setReadOnly(true);
    chave.setGeometry(160, 40, 120, 24);
    GridControl grade(&window);
    grade.SetDataSource(&source_);
    grade.AddColumn(ColumnOf("NOME", "Razão Social"));
    grade.AddColumn(ColumnOf("VALOR", "Valor"));
    grade.AddColumn(ColumnOf("VENCIMENTO", "Vencimento"));
    DBComboBox operador(&window);
    operador.addItems({"Contendo", "Iniciado", "Finalizado"});
    window.resize(560, 260);
    grade.setGeometry(10, 100, 540, 120);
    operador.move(10, 228);
    grade.show();
    chave.show();
    operador.setVisible(true);
    // Reopening after every control is bound lets the grid, chave and operador load the rows with
    // the format set in AfterOpen.
    q_.Close();
    q_.Open();
    EXPECT_EQ(valor->text(), "10,50");
    EXPECT_EQ(rotulo->text(), "10,50");
    EXPECT_EQ(nome->displayText(), "___.___.___-__") << "a name is no CPF: the mask shows blanks";
    // Row index 2 holds the amount Last showed earlier.
    EXPECT_EQ(grade.Model()->index(2, 1).data().toString(), "123.456.789.012,99");
    QHeaderView* h = grade.View()->horizontalHeader();
    EXPECT_GE(h->sectionSize(0), grade.View()->fontMetrics().horizontalAdvance("Gráfica Paraná Indústria de Papéis"));
    EXPECT_GE(operador.sizeHint().width(), operador.fontMetrics().horizontalAdvance("Finalizado"));
    const QImage imagem = window.grab().toImage();
    // The key edit is checked in the grab of the whole window, 6 px inside its right edge.
    EXPECT_EQ(imagem.pixelColor(chave.geometry().right() - 6, chave.geometry().center().y()), ReadOnlyColour);
    const kavri::test::ImagemNaFalha guardada(QStringLiteral("kavri_shown_window"), imagem);
}


}  // namespace
}  // namespace kavri::ui::test
