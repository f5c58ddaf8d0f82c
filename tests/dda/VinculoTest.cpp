// Linking the DDA window's slips to titles over the live server: the supplier
// group, "&Vincular Títulos", the pick lists and the search dialog, the typed
// key, the tick with its occurrence and host update as one transaction, and
// the bulk ticks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "HostFixture.h"
#include "ImagemNaFalha.h"
#include "ModalDriver.h"
#include "ServerFailure.h"
#include "ui/EventGuard.h"
#include "ui/GridButtonEdit.h"
#include "ui/QueryTableView.h"
#include "dda/U_IntegracaoDDA.h"
#include "dda/U_PesquisaTitulosComSimilaridade.h"
#include "framework/U_PesquisaGlobal5.h"

namespace kavri::test::dda {
namespace {

constexpr const char* kJaAtualizado =
    "Não é possível alterar o título porque já foi atualizado! Por favor, desmarque a opção Atualizar e repita a "
    "operação!";
constexpr const char* kSemPermissao =
    "Usuário não possui permissão para vincular títulos similares ao Documento DDA. Por favor, verifique  a "
    "parametrização nos Parametros Pagamento Eletrônico!";
constexpr const char* kNaoEncontrado = "Título do Fornecedor \"PAPELARIA CENTRAL SA\" não encontrado !";
constexpr int kDesconto = 7;
constexpr int kAcrescimo = 8;

class Vinculo : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        Exec("INSERT INTO kavri_fin.ocorrencia_pagar VALUES (7, 'DESCONTO'), (8, 'ACRÉSCIMO')");
        Parametros(1, false);
        arquivo_ = Valor("INSERT INTO kavri_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco,"
                         " numero_retorno_banco, data_importacao, data_arquivo) VALUES"
                         " (nextval('kavri_fin.sq_importacao_dda'), 1, 237, 1, kavri.sysdate(), kavri.sysdate()::date)"
                         " RETURNING id_importacao_dda");
    }
    void TearDown() override {
        janela_.reset();
        HostFixture::TearDown();
    }

    void Exec(const std::string& sql) { hostExec(sql); }
    std::string Valor(const std::string& sql) { return hostValue(sql); }
    // What another session sees: only what was committed.
    static std::string Gravado(const std::string& sql) { return queryValue(sql); }

    void Parametros(int similaridade, bool permissao) {
        Exec("DELETE FROM kavri_fin.parametro_dda_usuario; DELETE FROM kavri_fin.parametro_eletronico_dda;"
             "INSERT INTO kavri_fin.parametro_eletronico_dda VALUES (1, 1, 'BR', 'CNAB240', " +
             std::to_string(similaridade) + ", 5, 7, 8)");
        if (permissao) Exec("INSERT INTO kavri_fin.parametro_dda_usuario VALUES (1, session_user)");
    }
    // A slip of supplier 101 due in ten days; returns its key.
    std::string Item(const std::string& valor, const std::string& titulo = "NULL", const std::string& cnpj = "44555666000143",
                     int fornecedor = 101) {
        return Valor("INSERT INTO kavri_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda,"
                     " cnpj_fornecedor, codigo_fornecedor, nome_fornecedor, data_vencimento, valor_doc, atualizado,"
                     " sequencial_titulo_pagar) VALUES (nextval('kavri_fin.sq_importacao_dda_item'), " + arquivo_ +
                     ", '" + cnpj + "', " + std::to_string(fornecedor) + ", 'PAPELARIA CENTRAL SA',"
                     " kavri.sysdate()::date + 10, " + valor + ", 0, " + titulo + ") RETURNING id_importacao_dda_item");
    }
    void Titulo(int chave, const std::string& valor, int fornecedor = 101, int empresa = 1,
                const std::string& vencimentoOriginal = "kavri.sysdate()::date + 10", int diasVencimento = 10) {
        Exec("INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
             " codigo_fornecedor, numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor) VALUES (" +
             std::to_string(chave) + ", " + std::to_string(empresa) + ", " + std::to_string(empresa) + ", " +
             std::to_string(fornecedor) + ", 'T" + std::to_string(chave) + "', kavri.sysdate()::date, " +
             vencimentoOriginal + ", kavri.sysdate()::date + " + std::to_string(diasVencimento) + ", " + valor + ")");
    }

    TF_IntegracaoDDA& Abre() {
        janela_ = std::make_unique<TF_IntegracaoDDA>();
        janela_->show();
        return *janela_;
    }
    db::Query& Lista() { return janela_->Q_IntegracaoDDA; }
    QModelIndex Celula(const char* campo, int linha = 0) {
        ui::GridControl* g = janela_->cxGridDDA;
        return g->Model()->index(linha, g->ColumnByField(QString::fromLatin1(campo)));
    }
    void Marca(bool marcado, int linha = 0) {
        janela_->cxGridDDA->Model()->setData(Celula("ATUALIZADO", linha), marcado ? Qt::Checked : Qt::Unchecked,
                                             Qt::CheckStateRole);
    }
    bool Digita(const QString& texto, int linha = 0) {
        return janela_->cxGridDDA->Model()->setData(Celula("CHAVE_TIT", linha), texto, Qt::EditRole);
    }
    // The item's three columns as committed: tick, title, occurrence.
    static std::string ItemGravado(const std::string& item) {
        return Gravado("SELECT concat_ws('|', coalesce(atualizado::text, '-'), coalesce(sequencial_titulo_pagar::text, '-'),"
                       " coalesce(id_historico_ocorrencia::text, '-')) FROM kavri_fin.importacao_dda_item"
                       " WHERE id_importacao_dda_item = " + item);
    }
    // The error window showed the server's failure, and nothing else was shown.
    void ErroDoServidor() {
        ASSERT_EQ(dialogs_.messageTexts().size(), 1);
        EXPECT_TRUE(dialogs_.messageTexts()[0].startsWith("falha provocada")) << dialogs_.messageTexts()[0].toStdString();
    }
    static std::string Chamadas() {
        return Gravado("SELECT coalesce(string_agg(rotina || ' ' || sequencial_titulo_pagar, ', ' ORDER BY id_chamada), '')"
                       " FROM pkg_importacao_dda_item.chamada");
    }
    static std::string Ocorrencias() {
        return Gravado("SELECT coalesce(string_agg(concat_ws(' ', id_ocorrencia_pagar, sequencial_titulo_pagar, complemento,"
                       " observacao, usuario = '" + std::string(kHostLogin) +
                       "'), '; ' ORDER BY id_historico_ocorrencia), '')"
                       " FROM kavri_fin.historico_ocorrencia");
    }
    static std::string Modalidades() {
        return Gravado("SELECT coalesce(string_agg(sequencial_titulo_pagar || ' ' || valor, ', '), '')"
                       " FROM kavri_fin.titulo_pagar_modalidade WHERE id_importacao_dda IS NOT NULL");
    }
    // The keys the pick lists offer when the picker shows, then the answer given by pick.
    struct Listas {
        QStringList correspondentes, similares;
    };
    static QStringList Chaves(db::Query& q) {
        QStringList chaves;
        for (int r = 0; r < q.RecordCount(); ++r)
            chaves << QString::fromStdString(db::ToText(q.ValueAt(r, q.FieldByName("Chave Título").Index())));
        return chaves;
    }
    Listas Escolhe(const std::function<void(TF_PesquisaTitulosComSimilaridade&)>& pick) {
        Listas vistas;
        dialogs_.onModal = [&](QDialog& w) {
            return RunModal(w, [&] {
                       auto& p = dynamic_cast<TF_PesquisaTitulosComSimilaridade&>(w);
                       vistas = {Chaves(p.Q_Correspondentes), Chaves(p.Q_Similares)};
                       pick(p);
                   }).result;
        };
        ui::guarded(janela_.get(), [&] { janela_->cxGridCHAVE_TITPropertiesButtonClick(); });
        return vistas;
    }

    std::string arquivo_;
    std::unique_ptr<TF_IntegracaoDDA> janela_;
};

TEST_F(Vinculo, SupplierGroupByCnpjRootAndOwnSupplier) {
    struct Caso {
        const char* cnpj;
        int fornecedor;
        const char* grupo;
    };
    TF_IntegracaoDDA& j = Abre();
    for (const Caso& c : {Caso{"44555666000143", 104, "101,102,103,104"}, Caso{"044555666000143", 0, "101,102,103"},
                          Caso{" 44555666000143", 0, "101,102,103"}, Caso{"77888999000104", 104, "104"},
                          Caso{"4455566600014", 0, ""}}) {
        j.CarregaFornecedoresMesmoCNPJ(QString::fromLatin1(c.cnpj), c.fornecedor);
        EXPECT_EQ(Valor("SELECT coalesce(string_agg(numero::text, ',' ORDER BY numero), '') FROM kavri.clausula_in"
                        " WHERE chave = 10"),
                  c.grupo)
            << c.cnpj;
    }
}

TEST_F(Vinculo, AfterVincularTheClerkStaysOnHisSlip) {
    Titulo(20, "1000.00", 102, 1, "kavri.sysdate()::date + 10", 30);
    Titulo(21, "2000.00", 102, 1, "kavri.sysdate()::date + 10", 30);
    Item("1000.00");
    Item("2000.00");
    TF_IntegracaoDDA& j = Abre();
    j.resize(1400, 500);
    ASSERT_EQ(Lista().RecordCount(), 2);
    ui::QueryTableView* view = j.cxGridDDA->View();
    const QModelIndex primeira = j.cxGridDDA->Model()->index(0, j.cxGridDDA->ColumnByField("NOME_FORNECEDOR"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(primeira).center());
    const std::string slip = Lista().FieldByName("ID_IMPORTACAO_DDA_ITEM").AsString();

    dialogs_.answer(ui::Answer::Yes);
    QTest::mouseClick(j.btnVincular, Qt::LeftButton);
    ASSERT_EQ(dialogs_.messageTexts().last(), "Títulos Vinculados com Sucesso!");
    EXPECT_EQ(Lista().FieldByName("ID_IMPORTACAO_DDA_ITEM").AsString(), slip);
    EXPECT_EQ(view->currentIndex().row(), Lista().RecNo() - 1);
}

TEST_F(Vinculo, VincularLinksByFaceValueAndDueDateOnlyInPermittedCompanies) {
    Titulo(20, "1000.00", 102, 1, "kavri.sysdate()::date + 10", 30);
    Titulo(21, "1000.00", 103, 1, "kavri.sysdate()::date + 10", 20);  // earlier current due date: chosen, though linked
    Titulo(22, "1000.00", 101, 3, "kavri.sysdate()::date + 10", 5);   // a company the user may not see
    Titulo(23, "1000.00", 101, 1, "kavri.sysdate()::date + 11", 1);   // another original due date
    const std::string ligado = Item("1000.00", "21");                  // links do not keep a title out
    const std::string item = Item("1000.00");
    TF_IntegracaoDDA& j = Abre();
    j.Cmb_Empresa->SetKeyValue(db::Value(std::int64_t{0}));  // ( 00) TODAS
    ASSERT_EQ(j.EmpresaTela(), 0);

    dialogs_.answer(ui::Answer::No);
    j.btnVincular->click();
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Deseja vincular os registros pendentes? "});
    EXPECT_EQ(ItemGravado(item), "0|-|-");

    dialogs_.clear();
    dialogs_.answer(ui::Answer::Yes);
    j.btnVincular->click();
    EXPECT_EQ(dialogs_.messageTexts(),
              (QStringList{"Deseja vincular os registros pendentes? ", "Títulos Vinculados com Sucesso!"}));
    EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Warning);
    EXPECT_EQ(ItemGravado(item), "0|21|-");
    EXPECT_EQ(ItemGravado(ligado), "0|21|-");
    EXPECT_EQ(Chamadas(), "desfazer_titulo_dda 21");
    ASSERT_EQ(Lista().RecordCount(), 2) << "listed again";
    ASSERT_TRUE(Lista().Locate("ID_IMPORTACAO_DDA_ITEM", {db::Value(std::int64_t{std::stoll(item)})}));
    EXPECT_EQ(Lista().FieldByName("NUMERO_TIT").AsString(), "T21");

    dialogs_.clear();
    dialogs_.answer(ui::Answer::Yes);
    j.btnVincular->click();
    EXPECT_EQ(dialogs_.messageTexts().last(),
              "Para os registros pendentes de vínculo não foram encontrado títulos para a Empresa Local, Fornecedor, "
              "Data Vencimento e Valor Documento!");
}

TEST_F(Vinculo, AFailureStopsVincularWithTheItemsLinkedBeforeItListed) {
    Titulo(40, "1000.00");
    Titulo(41, "2000.00");
    const std::string primeiro = Item("1000.00");
    const std::string segundo = Item("2000.00");
    TF_IntegracaoDDA& j = Abre();
    dialogs_.answer(ui::Answer::Yes);
    {
        // The second post's undo call fails.
        FailingInsert falha("pkg_importacao_dda_item.chamada", 2);
        j.btnVincular->click();
    }
    ASSERT_EQ(dialogs_.messageTexts().size(), 2) << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_TRUE(dialogs_.messageTexts()[1].startsWith("falha provocada")) << dialogs_.messageTexts()[1].toStdString();
    EXPECT_EQ(ItemGravado(primeiro), "0|40|-");
    EXPECT_EQ(ItemGravado(segundo), "0|-|-");
    ASSERT_TRUE(Lista().Locate("ID_IMPORTACAO_DDA_ITEM", {db::Value(std::int64_t{std::stoll(primeiro)})}));
    EXPECT_EQ(Lista().FieldByName("NUMERO_TIT").AsString(), "T40") << "listed again";
    EXPECT_FALSE(Lista().UpdatesPending());
}

TEST_F(Vinculo, LinkingATitleAnotherSlipHoldsTickedKeepsThatUpdate) {
    Titulo(30, "1000.00");
    const std::string marcado = Item("1000.00", "30");
    TF_IntegracaoDDA& j = Abre();
    Marca(true);
    ASSERT_EQ(ItemGravado(marcado), "1|30|-");
    const std::string pendente = Item("1000.00");
    j.B_Localiza->click();

    dialogs_.answer(ui::Answer::Yes);
    j.btnVincular->click();
    EXPECT_EQ(ItemGravado(pendente), "0|30|-");
    EXPECT_EQ(Modalidades(), "30 1000.00");
    EXPECT_EQ(Chamadas(), "atualiza_titulo_dda 30");

    // Once no other slip holds it ticked, an untick undoes the update.
    ASSERT_TRUE(Lista().Locate("ID_IMPORTACAO_DDA_ITEM", {db::Value(std::int64_t{std::stoll(marcado)})}));
    Marca(false, Lista().RecNo() - 1);
    EXPECT_EQ(ItemGravado(marcado), "0|30|-");
    EXPECT_EQ(Modalidades(), "");
}

TEST_F(Vinculo, PickListsOfferTitlesWithinTheMarginAndTheChosenOneIsCopied) {
    const struct {
        int chave;
        const char* valor;
    } titulos[] = {{30, "1000.00"}, {31, "950.00"}, {32, "1050.00"}, {33, "949.99"}, {34, "1050.01"}, {35, "1000.00"}};
    for (const auto& t : titulos) Titulo(t.chave, t.valor);
    Titulo(36, "1000.00", 104);                           // another supplier
    Exec("UPDATE kavri_fin.titulo_pagar SET data_baixa = kavri.sysdate() WHERE sequencial_titulo_pagar = 35");
    Titulo(37, "1000.00");
    Exec("INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar)"
         " VALUES (900, 37)");
    Titulo(38, "1000.00");
    const std::string item = Item("1000.00", "38");       // the row's own title is no candidate either
    Titulo(39, "1000.00");
    Item("500.00", "39");                                 // nor one linked to another item
    Abre();
    ASSERT_TRUE(Lista().Locate("ID_IMPORTACAO_DDA_ITEM", {db::Value(std::int64_t{std::stoll(item)})}));

    const Listas vistas = Escolhe([](TF_PesquisaTitulosComSimilaridade& p) {
        p.Q_Similares.Locate("Chave Título", {db::Value(std::int64_t{32})});
        p.grd_Similares->setFocus();
        p.B_Sair->click();
    });
    EXPECT_EQ(vistas.correspondentes, QStringList{"30"});
    EXPECT_EQ(vistas.similares, (QStringList{"31", "32"}));
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_EQ(ItemGravado(item), "0|32|-");
    EXPECT_EQ(Lista().FieldByName("NUMERO_TIT").AsString(), "T32");
    EXPECT_EQ(Lista().FieldByName("VALOR_ABERTO_TIT").AsMoney(), db::Money::FromCents(105000));
    EXPECT_EQ(Lista().FieldByName("CODIGO_EMPRESA_LOCAL").AsInteger(), 1);

    dialogs_.clear();
    Escolhe([](TF_PesquisaTitulosComSimilaridade& p) { p.b_detalhe->click(); });
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
    EXPECT_EQ(ItemGravado(item), "0|32|-") << "cancelled: nothing changes";
}

TEST_F(Vinculo, SearchDialogWithoutSimilarityOffersAtLeastTheSlipsValue) {
    Parametros(0, false);
    Titulo(40, "999.99");
    Titulo(41, "1200.00");
    Titulo(42, "1000.00");
    const std::string item = Item("1000.00");
    TF_IntegracaoDDA& j = Abre();
    QStringList chaves;
    QString coluna, operador;
    dialogs_.onModal = [&](QDialog& w) {
        return RunModal(w, [&] {
                   chaves = Chaves(F_PesquisaGlobal5->Query);
                   coluna = F_PesquisaGlobal5->ComboBox1->currentText();
                   operador = F_PesquisaGlobal5->ComboBox2->currentText();
                   F_PesquisaGlobal5->Query.Locate("Chave Título", {db::Value(std::int64_t{41})});
                   F_PesquisaGlobal5->B_OK->click();
               }).result;
    };
    j.cxGridCHAVE_TITPropertiesButtonClick();
    EXPECT_EQ(chaves, (QStringList{"41", "42"}));
    EXPECT_EQ(coluna, "N° Titulo");
    EXPECT_EQ(operador, "Contendo");
    EXPECT_EQ(ItemGravado(item), "0|41|-");
}

TEST_F(Vinculo, TypedKeyIsCheckedAgainstTheCandidates) {
    struct Caso {
        int similaridade;
        int empresa;  // chosen on screen; 0: all the user's companies
        const char* chave;
        bool aceita;
    };
    Titulo(50, "1050.00");
    Titulo(51, "1050.01");
    Titulo(52, "949.99");
    Titulo(53, "999.99");
    Titulo(54, "1200.00");
    Titulo(55, "1000.00");
    Exec("UPDATE kavri_fin.titulo_pagar SET data_baixa = kavri.sysdate() WHERE sequencial_titulo_pagar = 55");
    Titulo(56, "1000.00");
    Item("1000.00", "56");
    Titulo(57, "1000.00");
    Exec("INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar)"
         " VALUES (901, 57)");
    Titulo(58, "1000.00", 101, 3);
    Titulo(59, "1000.00", 101, 2);
    const std::string item = Item("1000.00");
    for (const Caso& c : {Caso{1, 1, "50", true}, Caso{1, 1, "51", false}, Caso{1, 1, "52", false},
                          Caso{0, 1, "53", false}, Caso{0, 1, "54", true}, Caso{0, 1, "55", false},
                          Caso{0, 1, "56", false}, Caso{0, 1, "57", false}, Caso{2, 1, "50", false},
                          Caso{0, 0, "58", false}, Caso{0, 0, "59", true}, Caso{0, 1, "59", false}}) {
        Parametros(c.similaridade, true);
        Exec("UPDATE kavri_fin.importacao_dda_item SET sequencial_titulo_pagar = NULL WHERE id_importacao_dda_item = " + item);
        Abre().Cmb_Empresa->SetKeyValue(db::Value(std::int64_t{c.empresa}));
        janela_->B_Localiza->click();
        ASSERT_TRUE(Lista().Locate("ID_IMPORTACAO_DDA_ITEM", {db::Value(std::int64_t{std::stoll(item)})}));
        const int linha = Lista().RecNo() - 1;
        dialogs_.clear();
        EXPECT_EQ(Digita(QString::fromLatin1(c.chave), linha), c.aceita) << c.chave;
        EXPECT_EQ(ItemGravado(item), c.aceita ? std::string("0|") + c.chave + "|-" : "0|-|-") << c.chave;
        EXPECT_EQ(dialogs_.messageTexts(), c.aceita ? QStringList{} : QStringList{kNaoEncontrado}) << c.chave;
    }
    // Blanks are no number either: they do not clear the title.
    Exec("UPDATE kavri_fin.importacao_dda_item SET sequencial_titulo_pagar = 54 WHERE id_importacao_dda_item = " + item);
    for (const char* texto : {"abc", "   "}) {
        Abre();
        ASSERT_TRUE(Lista().Locate("ID_IMPORTACAO_DDA_ITEM", {db::Value(std::int64_t{std::stoll(item)})}));
        dialogs_.clear();
        EXPECT_FALSE(Digita(QString::fromLatin1(texto), Lista().RecNo() - 1));
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{QStringLiteral("'%1' não é um valor decimal válido").arg(texto)});
        EXPECT_EQ(Lista().FieldByName("CHAVE_TIT").AsString(), "54") << texto;
        EXPECT_EQ(ItemGravado(item), "0|54|-");
    }
}

TEST_F(Vinculo, EmptyKeyClearsTheTitleFields) {
    Titulo(60, "1000.00");
    const std::string item = Item("1000.00", "60");
    Abre();
    EXPECT_TRUE(Digita(""));
    for (const char* campo : {"CHAVE_TIT", "NUMERO_TIT", "DATA_EMISSAO_TIT", "DATA_VENCIMENTO_TIT", "CODIGO_FORNECEDOR_TIT",
                              "RAZAO_FORNECEDOR_TIT", "VALOR_TIT", "VALOR_ABERTO_TIT", "CODIGO_EMPRESA_TITULO",
                              "CODIGO_EMPRESA_LOCAL"})
        EXPECT_TRUE(Lista().FieldByName(campo).IsNull()) << campo;
    Lista().Post();
    EXPECT_EQ(ItemGravado(item), "0|-|-");
}

struct CasoMarca {
    const char* aberto;
    const char* ocorrencia;  // type, title, COMPLEMENTO, observation, user; empty: none
};

class Marcacao : public Vinculo, public ::testing::WithParamInterface<CasoMarca> {};

TEST_P(Marcacao, TickRecordsTheDifferenceAndUpdatesUntickUndoes) {
    Parametros(1, true);
    Titulo(70, GetParam().aberto);
    const std::string item = Item("1000.00", "70");
    Abre();
    Marca(true);
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_EQ(Ocorrencias(), GetParam().ocorrencia);
    const std::string ocorrencia = Gravado("SELECT coalesce(max(id_historico_ocorrencia)::text, '-') FROM kavri_fin.historico_ocorrencia");
    EXPECT_EQ(ItemGravado(item), "1|70|" + ocorrencia);
    EXPECT_EQ(Chamadas(), "atualiza_titulo_dda 70");
    EXPECT_EQ(Modalidades(), std::string("70 ") + GetParam().aberto);

    Marca(false);
    EXPECT_EQ(ItemGravado(item), "0|70|-");
    EXPECT_EQ(Ocorrencias(), "");
    EXPECT_EQ(Modalidades(), "");
    EXPECT_EQ(Chamadas(), "atualiza_titulo_dda 70, desfazer_titulo_dda 70");

    Marca(true);
    if (*GetParam().ocorrencia) {
        const std::string nova = Gravado("SELECT max(id_historico_ocorrencia)::text FROM kavri_fin.historico_ocorrencia");
        EXPECT_NE(nova, ocorrencia) << "a new key";
        EXPECT_EQ(ItemGravado(item), "1|70|" + nova);
    }
}

INSTANTIATE_TEST_SUITE_P(Diferencas, Marcacao,
                         ::testing::Values(CasoMarca{"1010.00", "7 70 10 INTEGRAÇÃO DDA t"},
                                           CasoMarca{"990.00", "8 70 10 INTEGRAÇÃO DDA t"},
                                           CasoMarca{"1000.10", "7 70 0,1 INTEGRAÇÃO DDA t"},
                                           CasoMarca{"999.99", "8 70 0,01 INTEGRAÇÃO DDA t"},
                                           CasoMarca{"1000.00", ""}));

TEST_F(Vinculo, TypeZeroRecordsNoOccurrenceButStillUpdates) {
    Parametros(1, true);
    Exec("UPDATE kavri_fin.parametro_eletronico_dda SET ocorrencia_desconto = 0");
    Titulo(71, "1010.00");
    const std::string item = Item("1000.00", "71");
    Abre();
    Marca(true);
    EXPECT_EQ(Ocorrencias(), "");
    EXPECT_EQ(ItemGravado(item), "1|71|-");
    EXPECT_EQ(Chamadas(), "atualiza_titulo_dda 71");
}

TEST_F(Vinculo, TickRefusalsLeaveTheRowUnticked) {
    Parametros(1, false);
    const std::string semTitulo = Item("1000.00");
    Titulo(72, "1010.00");
    const std::string similar = Item("1000.00", "72");
    Abre();
    ASSERT_TRUE(Lista().Locate("ID_IMPORTACAO_DDA_ITEM", {db::Value(std::int64_t{std::stoll(semTitulo)})}));
    Marca(true, Lista().RecNo() - 1);
    EXPECT_EQ(dialogs_.messageTexts(),
              QStringList{"Não existe título referente ao DDA selecionado para ser gerado o PAGFOR! Por favor, verifique!"});
    EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Error);
    EXPECT_EQ(ItemGravado(semTitulo), "0|-|-");

    dialogs_.clear();
    ASSERT_TRUE(Lista().Locate("ID_IMPORTACAO_DDA_ITEM", {db::Value(std::int64_t{std::stoll(similar)})}));
    Marca(true, Lista().RecNo() - 1);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{kSemPermissao});
    EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Warning);
    EXPECT_EQ(ItemGravado(similar), "0|72|-");
    EXPECT_EQ(Lista().FieldByName("ATUALIZADO").AsInteger(), 0);
    EXPECT_EQ(Ocorrencias(), "");
    EXPECT_EQ(Chamadas(), "") << "nothing was written before the refusal";
    EXPECT_EQ(Modalidades(), "");
}

TEST_F(Vinculo, ATickedRowKeepsItsTitle) {
    Titulo(73, "1000.00");
    Titulo(74, "1000.00");
    const std::string item = Item("1000.00", "73");
    TF_IntegracaoDDA& j = Abre();
    Marca(true);
    ASSERT_EQ(ItemGravado(item), "1|73|-");
    for (const QString& texto : {QStringLiteral("74"), QString()}) {
        dialogs_.clear();
        EXPECT_FALSE(Digita(texto));
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{kJaAtualizado});
        Lista().Cancel();
    }
    dialogs_.clear();
    bool escolheu = false;
    Escolhe([&](TF_PesquisaTitulosComSimilaridade& p) {
        escolheu = !p.Q_Correspondentes.IsEmpty();
        p.grd_Correspondente->setFocus();
        p.B_Sair->click();
    });
    EXPECT_TRUE(escolheu);
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{kJaAtualizado}) << "after the picker closed";
    EXPECT_EQ(ItemGravado(item), "1|73|-");
    EXPECT_EQ(Modalidades(), "73 1000.00");

    // A title with a payment modality of its own, unticked.
    Titulo(75, "1000.00");
    Exec("INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
         " descricao_modalidade) VALUES (920, 75, 'BOLETO')");
    const std::string comModalidade = Item("1000.00", "75");
    j.B_Localiza->click();
    ASSERT_TRUE(Lista().Locate("ID_IMPORTACAO_DDA_ITEM", {db::Value(std::int64_t{std::stoll(comModalidade)})}));
    dialogs_.clear();
    EXPECT_FALSE(Digita("74", Lista().RecNo() - 1));
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{kJaAtualizado});
    EXPECT_EQ(ItemGravado(comModalidade), "0|75|-");
}

TEST_F(Vinculo, AFailureLeavesEverythingAsItWas) {
    Parametros(1, true);
    Titulo(80, "1010.00");
    const std::string item = Item("1000.00", "80");
    Abre();
    {
        FailingFunction falha("pkg_importacao_dda_item.atualiza_titulo_dda(numeric, numeric, numeric)");
        Marca(true);
    }
    ErroDoServidor();
    EXPECT_EQ(ItemGravado(item), "0|80|-");
    EXPECT_EQ(Lista().FieldByName("ATUALIZADO").AsInteger(), 0) << "the row back as stored";
    EXPECT_FALSE(Lista().UpdatesPending());
    EXPECT_EQ(Ocorrencias(), "") << "the occurrence went back with the failed update";

    dialogs_.clear();
    {
        FailingInsert falha("kavri_fin.historico_ocorrencia", 1);
        Marca(true);
    }
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Falha ao processar a Ocorrência para o Título (Chave: 80). Todo o "
                                                   "processo será abortado!\r\nErro: falha provocada"});
    EXPECT_EQ(ItemGravado(item), "0|80|-");
    EXPECT_EQ(Chamadas(), "");
    EXPECT_EQ(Modalidades(), "");

    dialogs_.clear();
    Marca(true);
    ASSERT_EQ(Chamadas(), "atualiza_titulo_dda 80");
    const std::string marcado = ItemGravado(item);
    {
        FailingFunction falha("pkg_importacao_dda_item.desfazer_titulo_dda(numeric)");
        Marca(false);
    }
    ErroDoServidor();
    EXPECT_EQ(ItemGravado(item), marcado);
    EXPECT_EQ(Ocorrencias(), "7 80 10 INTEGRAÇÃO DDA t");
    EXPECT_EQ(Modalidades(), "80 1010.00");
    EXPECT_EQ(Lista().FieldByName("ATUALIZADO").AsInteger(), 1);
}

TEST_F(Vinculo, MarcarTodasPostsEachRowAndSkipsSimilarTitlesWithoutPermission) {
    Parametros(1, false);
    Titulo(90, "1010.00");
    Exec("INSERT INTO kavri_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
         " descricao_modalidade) VALUES (910, 90, 'A'), (911, 90, 'B')");
    Titulo(91, "1010.00");
    Exec("INSERT INTO kavri_fin.parametro_dda_usuario VALUES (1, session_user)");
    const std::string duasLinhas = Item("1000.00", "90");
    TF_IntegracaoDDA& j = Abre();
    ASSERT_EQ(Lista().RecordCount(), 2);
    j.b_SelecionarTodosEtqOV->click();
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join('|').toStdString();
    EXPECT_EQ(Chamadas(), "atualiza_titulo_dda 90, atualiza_titulo_dda 90");
    EXPECT_EQ(Ocorrencias(), "7 90 10 INTEGRAÇÃO DDA t");

    // Its second row still shows it unticked: ticking there keeps the one occurrence, unticking deletes it.
    Marca(true, 1);
    EXPECT_EQ(Ocorrencias(), "7 90 10 INTEGRAÇÃO DDA t");
    EXPECT_EQ(Chamadas(), "atualiza_titulo_dda 90, atualiza_titulo_dda 90, atualiza_titulo_dda 90");
    Marca(false, 1);
    EXPECT_EQ(Ocorrencias(), "");
    EXPECT_EQ(ItemGravado(duasLinhas), "0|90|-");
    Marca(true, 1);
    EXPECT_EQ(Ocorrencias(), "7 90 10 INTEGRAÇÃO DDA t");

    Exec("DELETE FROM kavri_fin.parametro_dda_usuario");
    const std::string semPermissao = Item("1000.00", "91");
    const std::string semTitulo = Item("1000.00");
    TF_IntegracaoDDA& k = Abre();
    dialogs_.clear();
    k.b_SelecionarTodosEtqOV->click();
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{kSemPermissao}) << "once, after the walk";
    EXPECT_EQ(ItemGravado(semPermissao), "0|91|-");
    EXPECT_EQ(ItemGravado(semTitulo), "1|-|-") << "the bulk command ticks a row without title";
    EXPECT_EQ(ItemGravado(duasLinhas).substr(0, 5), "1|90|");
}

// Slips of 1000,00 and 2000,00 whose titles are open for less than the face value, and one of 3000,00 open in full.
struct Abatimentos {
    std::string menor, maior, integral;
};

class Similares : public Vinculo {
protected:
    Abatimentos Itens(bool comTitulo) {
        Parametros(1, false);
        Titulo(110, "1000.00");
        Titulo(111, "2000.00");
        Titulo(112, "3000.00");
        Exec("UPDATE kavri_fin.titulo_pagar SET abatimento = 10 WHERE sequencial_titulo_pagar = 110;"
             "UPDATE kavri_fin.titulo_pagar SET abatimento = 5 WHERE sequencial_titulo_pagar = 111");
        return {Item("1000.00", comTitulo ? "110" : "NULL"), Item("2000.00", comTitulo ? "111" : "NULL"),
                Item("3000.00", comTitulo ? "112" : "NULL")};
    }
};

TEST_F(Similares, VincularLeavesSlipsStoredTickedAsTheyWereWhenTheirTitleIsOnlySimilar) {
    const Abatimentos itens = Itens(false);
    Exec("UPDATE kavri_fin.importacao_dda_item SET atualizado = 1 WHERE id_importacao_dda_item IN (" + itens.menor + ", " +
         itens.maior + ")");
    TF_IntegracaoDDA& j = Abre();
    dialogs_.answer(ui::Answer::Yes);
    j.btnVincular->click();
    EXPECT_EQ(dialogs_.messageTexts(), (QStringList{"Deseja vincular os registros pendentes? ",
                                                    "Títulos Vinculados com Sucesso!", kSemPermissao}))
        << "the refusal once, after the walk";
    EXPECT_EQ(ItemGravado(itens.menor), "1|-|-");
    EXPECT_EQ(ItemGravado(itens.maior), "1|-|-");
    EXPECT_EQ(ItemGravado(itens.integral), "0|112|-");
    EXPECT_EQ(Chamadas(), "desfazer_titulo_dda 112");
    EXPECT_EQ(Ocorrencias(), "");
    EXPECT_EQ(Modalidades(), "");
}

struct ComandoEmMassa {
    const char* nome;
    QToolButton* TF_IntegracaoDDA::*botao;
};

class MarcacaoEmMassa : public Similares, public ::testing::WithParamInterface<ComandoEmMassa> {};

TEST_P(MarcacaoEmMassa, SimilarTitlesWithoutPermissionStayUntickedAndAreWarnedOnce) {
    const Abatimentos itens = Itens(true);
    TF_IntegracaoDDA& j = Abre();
    (j.*GetParam().botao)->click();
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{kSemPermissao});
    EXPECT_EQ(ItemGravado(itens.menor), "0|110|-");
    EXPECT_EQ(ItemGravado(itens.maior), "0|111|-");
    EXPECT_EQ(ItemGravado(itens.integral), "1|112|-");
    EXPECT_EQ(Chamadas(), "atualiza_titulo_dda 112");
    EXPECT_EQ(Ocorrencias(), "");
    EXPECT_EQ(Modalidades(), "112 3000.00");
}

INSTANTIATE_TEST_SUITE_P(Comandos, MarcacaoEmMassa,
                         ::testing::Values(ComandoEmMassa{"MarcarTodas", &TF_IntegracaoDDA::b_SelecionarTodosEtqOV},
                                           ComandoEmMassa{"Inverter", &TF_IntegracaoDDA::b_InverterSelecaoEtqOV}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Vinculo, TheTickedItemIsCurrentAgainWhenThePostMovedTheList) {
    Parametros(1, true);
    Titulo(120, "1000.00");
    Titulo(121, "1000.00");
    Item("1000.00", "120");
    Item("1000.00", "121");
    Abre();
    ASSERT_EQ(Lista().RecordCount(), 2);
    const db::Value marcado = Lista().ValueAt(0, Lista().FieldByName("ID_IMPORTACAO_DDA_ITEM").Index());
    // A post that leaves the cursor on another row, as a list read again would.
    bool moveu = false;
    Lista().AfterPost = [passo = Lista().AfterPost, &moveu](db::Query& q) {
        passo(q);
        q.Last();
        moveu = true;
    };
    for (const bool marca : {true, false}) {
        moveu = false;
        Marca(marca);
        ASSERT_TRUE(moveu) << marca;
        EXPECT_TRUE(db::SameValue(Lista().FieldByName("ID_IMPORTACAO_DDA_ITEM").AsValue(), marcado)) << marca;
        EXPECT_EQ(Lista().FieldByName("ATUALIZADO").AsInteger(), marca ? 1 : 0);
    }
}

TEST_F(Vinculo, F3InTheKeyEditorOpensThePickerAndTheTickCanBeClicked) {
    Titulo(95, "1000.00");
    Titulo(96, "1000.00");
    const std::string item = Item("1000.00", "95");
    TF_IntegracaoDDA& j = Abre();
    j.resize(1300, 420);
    Marca(true);
    ASSERT_EQ(ItemGravado(item), "1|95|-");
    Marca(false);
    ui::QueryTableView* v = j.cxGridDDA->View();
    v->setCurrentIndex(Celula("CHAVE_TIT"));
    v->scrollTo(Celula("CHAVE_TIT"));
    v->edit(v->currentIndex());
    auto* editor = v->findChild<ui::GridButtonEdit*>();
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    const ImagemNaFalha imagem(QStringLiteral("kavri_dda_chave"), j.grab().toImage());
    QStringList oferecidos;
    dialogs_.onModal = [&](QDialog& w) {
        return RunModal(w, [&] {
                   auto& p = dynamic_cast<TF_PesquisaTitulosComSimilaridade&>(w);
                   oferecidos = Chaves(p.Q_Correspondentes);
                   p.grd_Correspondente->setFocus();
                   p.B_Sair->click();
               }).result;
    };
    QTest::keyClick(editor, Qt::Key_F3);
    EXPECT_EQ(oferecidos, QStringList{"96"});
    EXPECT_EQ(ItemGravado(item), "0|96|-");
}

}  // namespace
}  // namespace kavri::test::dda
