// Numbers over the live server: each numeric column read as its scale asks,
// shown, and written back through an update object exactly as it was; typed
// pt-BR texts to a value or the conversion error.
#include <QTest>

#include "DataBaseFixture.h"
#include "db/DatabaseError.h"
#include "db/UpdateSQL.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/FieldText.h"

namespace kavri::ui::test {
namespace {

using db::FieldType;

// Each test creates num_item itself through execSql before OpenCached opens num_ on it.
class Numbers : public kavri::test::DataBaseFixture {
protected:
    // A cached query over num_item whose update finds the row by every old value, so an old value
    // that came back different from what was read finds no row and the apply fails.
    void OpenCached(const std::string& column) {
        // The WHERE matches the old chave and v, so if a value came back even slightly different
        // from what was read, no row matches and the apply fails; the round trip proves each value
        // is exact.
        upd_.ModifySQL().SetText("UPDATE num_item SET chave = :chave, v = :v, nota = :nota"
                                 " WHERE chave = :OLD_chave AND v = :OLD_v");
        // With cached updates, edits stay in the query until Apply sends them through upd_.
        num_.SetCachedUpdates(true);
        num_.SetUpdateObject(&upd_);
        num_.SQL().SetText("SELECT chave, v, nota FROM num_item");
        num_.Open();
        // column is used only in the failure message, to tell which type failed.
        ASSERT_EQ(num_.RecordCount(), 1) << column;
    }
    // Order: ApplyUpdates runs the ModifySQL inside the transaction, Commit makes it final, and
    // only then CommitUpdates clears the cache.
    void Apply() {
        db_->StartTransaction();
        num_.ApplyUpdates();
        db_->Commit();
        num_.CommitUpdates();
    }

    db::UpdateSQL upd_{"Upd_Num"};
    db::Query num_{"Data_Base"};
};

// One numeric column type, the literal stored in it, the field type it must read as, and its text
// with no display format.
struct Column {
    const char* type;
    const char* stored;  // as the server writes it
    FieldType read;
    const char* shown;  // with no display format
};

// Scale 0 with up to 18 digits reads as Integer; scale 2 or 4 within 18 digits as Money; more
// digits, or a numeric with no precision, as Decimal. With no format, trailing zeros go: "1234.50"
// shows "1234,5". The stored column keeps the server's form, since numeric(15,2) and an
// unconstrained numeric keep the scale they were written with.
TEST_F(Numbers, EachScaleReadsShowsAndWritesBackUnchanged) {
    const Column columns[] = {
        {"numeric(12)", "4711", FieldType::Integer, "4711"},
        {"numeric(18)", "1000000000000000", FieldType::Integer, "1000000000000000"},
        {"numeric(15,2)", "1234.50", FieldType::Money, "1234,5"},
        {"numeric(15,2)", "-9999999999999.99", FieldType::Money, "-9999999999999,99"},
        {"numeric(18,4)", "12345678901234.5678", FieldType::Money, "12345678901234,5678"},
        {"numeric(18,4)", "0.0001", FieldType::Money, "0,0001"},
        {"numeric(20,2)", "123456789012345678.99", FieldType::Decimal, "123456789012345678,99"},
        {"numeric(30,10)", "12345678901234567890.1234567891", FieldType::Decimal, "12345678901234567890,1234567891"},
        {"numeric(30,10)", "-0.0000000001", FieldType::Decimal, "-0,0000000001"},
        {"numeric", "3.14159265358979323846264338327950288", FieldType::Decimal,
         "3,14159265358979323846264338327950288"},
        {"numeric", "1.50", FieldType::Decimal, "1,5"},
    };
    for (const Column& c : columns) {
        SCOPED_TRACE(std::string(c.type) + " " + c.stored);
        // The table is dropped and recreated for each case, so each case holds only its own row,
        // 4711.
        kavri::test::execSql("DROP TABLE IF EXISTS num_item;"
                             "CREATE TABLE num_item (chave numeric(12) PRIMARY KEY, v " + std::string(c.type) +
                             ", nota text);"
                             "INSERT INTO num_item VALUES (4711, '" + c.stored + "', NULL)");
        OpenCached(c.type);
        EXPECT_EQ(num_.FieldByName("CHAVE").DataType(), FieldType::Integer);
        EXPECT_EQ(DisplayText(num_.FieldByName("CHAVE")), "4711");
        EXPECT_EQ(num_.FieldByName("V").DataType(), c.read);
        EXPECT_EQ(DisplayText(num_.FieldByName("V")), c.shown);

        // Only nota changes; chave and v are written back from what was read and must still match
        // their old values.
        num_.Edit();
        num_.FieldByName("NOTA").SetAsString("editada");
        num_.Post();
        ASSERT_NO_THROW(Apply());
        EXPECT_EQ(Seen("SELECT chave || '|' || v || '|' || nota FROM num_item"), std::string("4711|") + c.stored + "|editada");
        num_.Close();
    }
}

// 12345678901234567890.125 under ",0.00" rounds its third decimal up, giving ,13; dots group
// thousands and the comma marks decimals.
TEST_F(Numbers, PicturesFormatEveryDigitExactly) {
    kavri::test::execSql("DROP TABLE IF EXISTS num_item;"
                         "CREATE TABLE num_item (chave numeric(12) PRIMARY KEY, v numeric(30,10), nota text);"
                         "INSERT INTO num_item VALUES (123456789012, 12345678901234567890.125, NULL)");
    OpenCached("numeric(30,10)");
    db::Field& v = num_.FieldByName("V");
    v.DisplayFormat = ",0.00";
    EXPECT_EQ(DisplayText(v), "12.345.678.901.234.567.890,13");
    db::Field& chave = num_.FieldByName("CHAVE");
    chave.DisplayFormat = ",0";
    EXPECT_EQ(DisplayText(chave), "123.456.789.012");
}

// Typed pt-BR text: "1.000.000" in the integer key becomes 1000000, and all ten decimals of v
// reach the server.
TEST_F(Numbers, ATypedDecimalIsWrittenToTheLastDigit) {
    kavri::test::execSql("DROP TABLE IF EXISTS num_item;"
                         "CREATE TABLE num_item (chave numeric(12) PRIMARY KEY, v numeric(30,10), nota text);"
                         "INSERT INTO num_item VALUES (1, 0, NULL)");
    OpenCached("numeric(30,10)");
    num_.Edit();
    SetFieldText(num_.FieldByName("CHAVE"), "1.000.000");
    SetFieldText(num_.FieldByName("V"), "12.345.678.901.234.567.890,1234567891");
    num_.Post();
    Apply();
    EXPECT_EQ(Seen("SELECT chave || '|' || v FROM num_item"), "1000000|12345678901234567890.1234567891");
}

// What a typed text becomes in each kind of number field: the field's text in the server's form, or the error.
struct Typed {
    const char* text;
    const char* integer;
    const char* money;
    const char* floating;
    const char* decimal;
};

// Each refusal message is the typed text in single quotes, a space, then one of these.
constexpr const char* kNotInteger = "não é um valor inteiro válido";
constexpr const char* kNotNumber = "não é um valor decimal válido";

// A dot is read as grouping, so "1.500" is 1500 everywhere, and a comma is the decimal mark, which
// integer fields refuse. "1.50" is refused by every type. The last accepted texts stay in the row:
// "12.345.678" in the integer fields, "-0,01" in the others. fator shows that value at its
// ten-decimal scale.
TEST_F(Numbers, TypedTextsBecomeTheirValueOrTheConversionError) {
    kavri::test::execSql("DROP TABLE IF EXISTS num_tipos;"
                         "CREATE TABLE num_tipos (inteiro integer, chave numeric(12), valor numeric(15,2),"
                         " razao double precision, fator numeric(30,10));"
                         "INSERT INTO num_tipos VALUES (1, 1, 1, 1, 1)");
    db::UpdateSQL upd("Upd_Tipos");
    upd.ModifySQL().SetText(
        "UPDATE num_tipos SET inteiro = :inteiro, chave = :chave, valor = :valor, razao = :razao, fator = :fator");
    db::Query q("Data_Base");
    q.SQL().SetText("SELECT inteiro, chave, valor, razao, fator FROM num_tipos");
    q.SetUpdateObject(&upd);
    q.Open();
    const Typed cases[] = {
        {"1.500", "1500", "1500", "1500", "1500"},
        {"1.500,5", kNotInteger, "1500.5", "1500.5", "1500.5"},
        {"12.345.678", "12345678", "12345678", "12345678", "12345678"},
        {"1,5", kNotInteger, "1.5", "1.5", "1.5"},
        {"-0,01", kNotInteger, "-0.01", "-0.01", "-0.01"},
        {"1.50", kNotInteger, kNotNumber, kNotNumber, kNotNumber},
        {"abc", kNotInteger, kNotNumber, kNotNumber, kNotNumber},
    };
    q.Edit();
    for (const Typed& c : cases) {
        const std::pair<const char*, const char*> fields[] = {
            {"INTEIRO", c.integer}, {"CHAVE", c.integer}, {"VALOR", c.money}, {"RAZAO", c.floating}, {"FATOR", c.decimal}};
        for (const auto& [name, expected] : fields) {
            SCOPED_TRACE(std::string(c.text) + " in " + name);
            db::Field& f = q.FieldByName(name);
            const std::string before = f.AsString();
            const std::string wanted(expected);
            // The expected text starting with the message words marks a case that must throw.
            if (wanted.starts_with("não é")) {
                try {
                    SetFieldText(f, QString::fromUtf8(c.text));
                    ADD_FAILURE() << "accepted as " << f.AsString();
                } catch (const db::DatabaseError& e) {
                    EXPECT_EQ(e.Message(), "'" + std::string(c.text) + "' " + wanted);
                }
                // The field keeps the value it had before the refused text.
                EXPECT_EQ(f.AsString(), before) << "a refused text changes nothing";
            } else {
                SetFieldText(f, QString::fromUtf8(c.text));
                EXPECT_EQ(f.AsString(), wanted);
            }
        }
    }
    // q has no cached updates, so Post sends the row through upd at once, and the server read
    // right after already holds it.
    q.Post();
    EXPECT_EQ(Seen("SELECT concat_ws('|', inteiro, chave, valor, razao, fator) FROM num_tipos"),
              "12345678|12345678|-0.01|-0.01|-0.0100000000");
}

// Typing "1.500" into the calc edit on the integer GRUPO sets the field to 1500 as it is typed,
// before any Post; the Post then writes it for id 1.
TEST_F(Numbers, AnIntegerFieldTakesTheGroupedTextTypedInItsEdit) {
    OpenItems();
    DataSource source(nullptr, &q_);
    DBCalcEdit edit;
    edit.SetDataSource(&source);
    edit.SetDataField("GRUPO");
    edit.selectAll();
    QTest::keyClicks(&edit, "1.500");
    EXPECT_EQ(q_.FieldByName("GRUPO").AsInteger(), 1500);
    q_.Post();
    EXPECT_EQ(Seen("SELECT grupo FROM item WHERE id = 1"), "1500");
}

}  // namespace
}  // namespace kavri::ui::test
