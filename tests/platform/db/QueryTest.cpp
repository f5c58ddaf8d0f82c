#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>

#include "DataBaseFixture.h"
#include "db/DatabaseError.h"
#include "db/Pg.h"
#include "db/SqlText.h"

namespace kavri::db::test {
namespace {

class QueryTest : public kavri::test::DataBaseFixture {
protected:
    void OpenItems(Query& q, const char* order = "order by id") {
        q.SQL().Clear();
        q.SQL().Add("select * from item");
        q.SQL().Add(order);
        q.Open();
    }
};

TEST_F(QueryTest, ColumnTypesAndValues) {
    Query q("Data_Base");
    OpenItems(q);
    ASSERT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.FieldByName("GRUPO").DataType(), FieldType::Integer);
    EXPECT_EQ(q.FieldByName("NOME").DataType(), FieldType::String);
    EXPECT_EQ(q.FieldByName("NOME").Size(), 40);
    EXPECT_EQ(q.FieldByName("VALOR").DataType(), FieldType::Money);
    EXPECT_EQ(q.FieldByName("VENCIMENTO").DataType(), FieldType::Date);
    EXPECT_EQ(q.FieldByName("REGISTRO").DataType(), FieldType::DateTime);
    EXPECT_EQ(q.FieldByName("FOTO").DataType(), FieldType::Blob);
    EXPECT_EQ(q.FieldByName("MARCADO").DataType(), FieldType::Boolean);
    EXPECT_EQ(q.FieldByName("TAXA").DataType(), FieldType::Float);

    EXPECT_EQ(q.FieldByName("id").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("Nome").AsString(), "Alpha");
    EXPECT_EQ(q.FieldByName("valor").AsMoney().Cents(), 1050);
    EXPECT_EQ(q.FieldByName("vencimento").AsDate(), Date::FromYmd(2024, 1, 31));
    EXPECT_EQ(q.FieldByName("registro").AsDateTime(), DateTime::FromParts(2024, 1, 31, 8, 30));
    EXPECT_EQ(q.FieldByName("registro").AsString(), "31/01/2024 08:30:00");
    EXPECT_TRUE(q.FieldByName("marcado").AsBoolean());
    EXPECT_DOUBLE_EQ(q.FieldByName("taxa").AsFloat(), 0.5);
    EXPECT_TRUE(q.FieldByName("foto").IsNull());
    EXPECT_EQ(q.FieldAt(1).FieldName(), "nome");
    EXPECT_EQ(q.FindField("nothing"), nullptr);
    EXPECT_THROW(q.FieldByName("nothing"), DatabaseError);
    q.Last();
    EXPECT_EQ(q.FieldByName("VALOR").AsMoney().Cents(), 12345678901299);
    EXPECT_TRUE(q.FieldByName("VENCIMENTO").IsNull());
}

TEST_F(QueryTest, ParametersAreBoundByNameWithoutCase) {
    Query q("Data_Base");
    q.SQL().Add("select id from item");
    q.SQL().Add("where (id = :ID or :id = 0) and vencimento <= :Limite::date -- :not_a_param");
    q.SQL().Add("and nome <> ':x' order by id");
    ASSERT_EQ(q.ParamCount(), 2);
    q.ParamByName("id").SetAsInteger(0);
    q.ParamByName("LIMITE").SetAsDate(Date::FromYmd(2024, 2, 1));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    q.Close();
    q.ParamByName("Id").SetAsInteger(2);
    kavri::test::execSql(host_.get(), "SET DateStyle TO ISO, DMY");  // as the host's sessions read typed dates
    q.ParamByName("limite").SetAsString("31/12/2024");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2);
    EXPECT_THROW(q.ParamByName("not_a_param"), DatabaseError);
}

TEST_F(QueryTest, ValuesAreNeverSplicedIntoTheSql) {
    Query q("Data_Base");
    q.SQL().Add("select count(*) as n from item where nome = :nome");
    q.ParamByName("nome").SetAsString("x' or '1'='1");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 0);
}

TEST_F(QueryTest, EmptyTextIsBoundAsNull) {
    Query q("Data_Base");
    q.SQL().Add("insert into item(id, nome, obs) values (:id, :nome, :obs)");
    q.ParamByName("id").SetAsInteger(20);
    q.ParamByName("nome").SetAsString("");
    q.ParamByName("obs").SetValue(Value(std::string()));
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1);
    EXPECT_EQ(Seen("select count(*) from item where id = 20 and nome is null and obs is null"), "1");
}

// A text or bytes value of its bound type goes to libpq from where it lies
// (a file's whole text is never copied on the way); any other value is sent
// in its converted form, an empty text as NULL.
TEST(Encode, ATextOrBytesOfItsTypeIsSentFromWhereItLies) {
    const Value texto(std::string(1 << 20, 'x'));
    const Value bytes(Bytes{1, 0, 3});
    const Value numero(std::int64_t{12});
    const Value comoTexto(std::string("7"));
    const Value vazio(std::string{});
    const pg::Encoded e = pg::Encode({{texto, FieldType::String},
                                      {texto, FieldType::Unknown},
                                      {bytes, FieldType::Blob},
                                      {numero, FieldType::String},
                                      {comoTexto, FieldType::Integer},
                                      {vazio, FieldType::String}},
                                     "");
    EXPECT_EQ(e.pointers[0], std::get<std::string>(texto).data());
    EXPECT_EQ(e.pointers[1], std::get<std::string>(texto).data());
    EXPECT_EQ(e.lengths[0], 1 << 20);
    EXPECT_EQ(e.pointers[2], reinterpret_cast<const char*>(std::get<Bytes>(bytes).data()));
    EXPECT_EQ(e.formats[2], 1);
    EXPECT_EQ(std::string(e.pointers[3], static_cast<std::size_t>(e.lengths[3])), "12");
    EXPECT_EQ(std::string(e.pointers[4], static_cast<std::size_t>(e.lengths[4])), "7");
    EXPECT_EQ(e.pointers[5], nullptr);
    EXPECT_THROW(pg::Encode({{Value(std::string("a\0b", 3)), FieldType::String}}, ""), DatabaseError);
}

TEST_F(QueryTest, ALongTextRoundTripsWhole) {
    std::string longo(3 << 20, 'a');
    for (std::size_t i = 0; i < longo.size(); i += 4099) longo[i] = static_cast<char>('b' + i % 20);
    const std::string esperado = longo;
    Query q("Data_Base");
    q.SQL().Add("select :texto::text as texto");
    q.ParamByName("texto").SetAsString(std::move(longo));
    q.Open();
    EXPECT_TRUE(q.FieldByName("texto").AsString() == esperado);
}

// A closed query gives back the memory of its rows, the list that held them
// included: kept, a query once opened on many rows would hold it for its life.
TEST_F(QueryTest, AClosedQueryHoldsNoMemoryOfItsRows) {
    const char* sql = "select g as id from generate_series(1, 200000) g";
    const auto held = [] {
        const struct mallinfo2 m = mallinfo2();
        return static_cast<std::int64_t>(m.uordblks + m.hblkhd);
    };
    {  // the connection's own buffers grow once, here
        Query first("Data_Base");
        first.SQL().SetText(sql);
        first.Open();
    }
    Query q("Data_Base");
    q.SQL().SetText(sql);
    const std::int64_t before = held();
    q.Open();
    EXPECT_GT(held() - before, 200000 * 32) << "the rows are held while open";
    q.Close();
    EXPECT_LT(held() - before, 1 << 20);
}

TEST_F(QueryTest, MoneyRoundTripsWithoutLoss) {
    const char* amounts[] = {"0.01", "0.10", "-0.07", "999999999999.99", "123456789012.35", "1234.56"};
    Query ins("Data_Base");
    ins.SQL().Add("insert into item(id, valor) values (:id, :valor)");
    int id = 100;
    for (const char* a : amounts) {
        ins.ParamByName("id").SetAsInteger(id++);
        ins.ParamByName("valor").SetAsMoney(*Money::Parse(a));
        ins.ExecSQL();
    }
    Query q("Data_Base");
    q.SQL().Add("select valor, valor::text as shown from item where id >= 100 order by id");
    q.Open();
    for (const char* a : amounts) {
        SCOPED_TRACE(a);
        EXPECT_EQ(q.FieldByName("VALOR").AsMoney(), *Money::Parse(a));
        EXPECT_EQ(q.FieldByName("SHOWN").AsString(), a);
        q.Next();
    }
    EXPECT_TRUE(q.Eof());
}

TEST_F(QueryTest, BytesAndDatesRoundTrip) {
    const Bytes bytes{0, 1, 2, 0xFF, '\\', '\'', 0};
    Query ins("Data_Base");
    ins.SQL().Add("insert into item(id, foto, vencimento, registro) values (30, :p, :d, :s)");
    ins.ParamByName("p").SetAsBytes(bytes);
    ins.ParamByName("d").SetAsDate(Date::FromYmd(1999, 12, 31));
    ins.ParamByName("s").SetAsDateTime(DateTime::FromParts(2024, 2, 29, 23, 59, 59, 123456));
    ins.ExecSQL();
    Query q("Data_Base");
    q.SQL().Add("select foto, vencimento, registro from item where id = 30");
    q.Open();
    EXPECT_EQ(q.FieldByName("foto").AsBytes(), bytes);
    EXPECT_EQ(q.FieldByName("vencimento").AsDate(), Date::FromYmd(1999, 12, 31));
    EXPECT_EQ(q.FieldByName("registro").AsDateTime(), DateTime::FromParts(2024, 2, 29, 23, 59, 59, 123456));
}

TEST_F(QueryTest, ServerCapitalNamesAndDuplicates) {
    Query q("Data_Base");
    q.SQL().Add("select 1 as \"Data\", 2 as x, 3 as x");
    q.Open();
    EXPECT_EQ(q.FieldByName("DATA").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("X").AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("X_1").AsInteger(), 3);
}

TEST_F(QueryTest, NavigationBofEof) {
    Query q("Data_Base");
    OpenItems(q);
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecNo(), 1);
    std::vector<std::int64_t> seen;
    while (!q.Eof()) {
        seen.push_back(q.FieldByName("ID").AsInteger());
        q.Next();
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(q.RecNo(), 3);
    q.Prior();
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_FALSE(q.Eof());
    q.First();
    q.Prior();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecNo(), 1);
    q.Last();
    EXPECT_TRUE(q.Eof());
    q.SetRecNo(2);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2);
    q.MoveBy(5);
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecNo(), 3);

    Query empty("Data_Base");
    empty.SQL().Add("select * from item where false");
    empty.Open();
    EXPECT_TRUE(empty.Bof());
    EXPECT_TRUE(empty.Eof());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.RecNo(), 0);
    EXPECT_TRUE(empty.FieldByName("ID").IsNull());
    EXPECT_THROW(empty.Delete(), DatabaseError);
}

TEST_F(QueryTest, BookmarksAndLocate) {
    Query q("Data_Base");
    q.SetCachedUpdates(true);
    OpenItems(q);
    q.Next();
    const Bookmark beta = q.GetBookmark();
    q.First();
    q.Insert();
    q.FieldByName("ID").SetAsInteger(50);
    q.Post();
    q.GotoBookmark(beta);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Beta");

    EXPECT_TRUE(q.Locate("nome", {Value(std::string("gamma"))}, {.caseInsensitive = true}));
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);
    EXPECT_FALSE(q.Locate("nome", {Value(std::string("gamma"))}));
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 3);
    EXPECT_TRUE(q.Locate("NOME", {Value(std::string("Alp"))}, {.partialKey = true}));
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1);
    EXPECT_TRUE(q.Locate("ID;MARCADO", {Value(std::string("2")), Value(false)}));
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Beta");
    EXPECT_TRUE(q.Locate("VALOR", {Value(std::string("0.01"))}));
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2);

    q.Delete();
    EXPECT_FALSE(q.BookmarkValid(beta));
    EXPECT_THROW(q.GotoBookmark(beta), DatabaseError);
}

TEST_F(QueryTest, ChangingTheSqlClosesAndKeepsParameterValues) {
    Query q("Data_Base");
    q.SQL().Add("select id from item where id = :id");
    q.ParamByName("id").SetAsInteger(3);
    q.Open();
    q.SQL().Add("and nome = :nome");
    EXPECT_FALSE(q.Active());
    q.ParamByName("nome").SetAsString("Gamma");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(QueryTest, SwitchedOffPassageTakesItsParameterAlong) {
    Query q("Data_Base");
    q.SQL().Add("select id from item where id > :desde");
    q.SQL().Add("/*NOME(I)*/ and nome = :nome and to_char(registro, 'HH24:MI') = '08:30' /*NOME(F)*/");
    q.SQL().Add("order by id");
    q.ParamByName("desde").SetAsInteger(0);
    q.ParamByName("nome").SetAsString("Alpha");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    SwitchPassages(q.SQL(), {"NOME"}, false);
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(q.ParamCount(), 1);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    SwitchPassages(q.SQL(), {"NOME"}, true);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.ParamByName("NOME").AsString(), "Alpha");
}

TEST_F(QueryTest, OpenOfAStatementWithoutRowsRaises) {
    Query q("Data_Base");
    q.SQL().Add("update item set nome = nome where id = 1");
    EXPECT_THROW(q.Open(), DatabaseError);
    EXPECT_FALSE(q.Active());
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1);
}

TEST_F(QueryTest, QueryWithoutDatabaseRaises) {
    Query q("No_Such_Alias");
    q.SQL().Add("select 1");
    EXPECT_THROW(q.Open(), DatabaseError);
}

}  // namespace
}  // namespace kavri::db::test
