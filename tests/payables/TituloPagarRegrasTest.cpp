// The record rules of the title list's query on the live server: a new
// title's defaults, the store checks in their order (first message, nothing
// written, the row still in insert), the derived columns, the emission-date
// window, the delete refusals in their precedence and the audit line.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HostFixture.h"
#include "TestDb.h"
#include "TituloPagarLinhas.h"
#include "db/Database.h"
#include "db/DatabaseError.h"
#include "framework/LocalClock.h"
#include "framework/U_RotinasInterface.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"

namespace kavri::test::payables {
namespace {

class TituloPagarRegras : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        titulos().writeBase();
    }
    void TearDown() override {
        SetLocalClock({});
        HostFixture::TearDown();
    }
    TituloPagarLinhas titulos() { return TituloPagarLinhas(host_.get()); }

    // The list opened on no title, as the detail window finds it for a new one.
    static void AbreVazia(TF_Titulo_Pagar& janela) {
        db::Query& q = janela.Q_TituloPagar;
        q.Close();
        q.ParamByName("CHAVE").SetAsInteger(-1);
        q.Open();
    }
    // A new title that passes every check.
    static void NovoValido(db::Query& q) {
        q.Append();
        q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(101);
        q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("Papelaria Central S.A.");
        q.FieldByName("NUMERO_TITULO").SetAsString("NF-900");
        q.FieldByName("DATA_VENCIMENTO").SetAsDate(db::Date::FromYmd(2027, 1, 10));
        q.FieldByName("VALOR").SetAsMoney(db::Money::FromCents(25000));
    }
    static std::string Gravados() {
        return committedValue("SELECT count(*) FROM kavri_fin.titulo_pagar WHERE numero_titulo = 'NF-900'");
    }
};

TEST_F(TituloPagarRegras, ANewTitleTakesTheDefaults) {
    titulos().parameters(1, 2, std::nullopt, std::nullopt);
    hostExec("SELECT pkg_kavri.set_empresa(1)");
    TF_Titulo_Pagar janela;
    AbreVazia(janela);
    db::Query& q = janela.Q_TituloPagar;
    q.Append();
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString(),
              hostValue("SELECT last_value FROM kavri_fin.sq_titulo_pagar WHERE is_called"));
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 1) << "no company chosen: the session's";
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "Comércio Exemplo Ltda");
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL").AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_LOCAL").AsString(), "Exemplo Filial Norte Ltda");
    EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "D");
    EXPECT_EQ(q.FieldByName("MODALIDADE_PAGAMENTO").AsString(), "00");
    EXPECT_EQ(q.FieldByName("USUARIO_CRIACAO").AsString(), hostValue("SELECT session_user"));
    EXPECT_EQ(q.FieldByName("CODIGO_USUARIO").AsString(),
              hostValue("SELECT oid FROM pg_roles WHERE rolname = session_user"));
    for (const char* campo : {"VALOR", "VALOR_PAGO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "TAXA_BOLETO",
                              "VALOR_FECHAMENTO_CAMBIO"})
        EXPECT_EQ(q.FieldByName(campo).AsFloat(), 0) << campo;
    EXPECT_EQ(q.FieldByName("TIPO_DESCONTO").AsString(), "P");
    EXPECT_EQ(q.FieldByName("DESC_TIPO_DESCONTO").AsString(), "%");
    EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE").AsString(), "DUP");
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("DESCRICAO_ESPECIE_TITULO").AsString(), "DUPLICATA");
    EXPECT_EQ(q.FieldByName("CODIGO_INDICE").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("DESCRICAO_INDICE").AsString(), "REAL");
    EXPECT_EQ(ui::toQDate(q.FieldByName("DATA_EMISSAO").AsDate()), LocalNow().date());
}

TEST_F(TituloPagarRegras, TheChosenCompanyTakesTheCollectionPlaceOfTheSessionsCompany) {
    titulos().parameters(1, 1, std::nullopt, std::nullopt);
    titulos().parameters(2, 2, std::nullopt, std::nullopt);
    hostExec("SELECT pkg_kavri.set_empresa(1)");
    TF_Titulo_Pagar janela;
    janela.show();
    EXPECT_EQ(janela.Combo_Empresa->currentText(), "<Todas>");
    janela.Combo_Empresa->SetKeyValue(db::Value(std::int64_t{2}));
    db::Query& q = janela.Q_TituloPagar;
    q.Append();
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL").AsInteger(), 1);
    q.Cancel();
    hostExec("DELETE FROM kavri_fin.parametros");
    q.Append();
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL").AsInteger(), 1) << "without parameters: the session's company";
}

struct EspecieInicial {
    std::vector<int> semDireito;
    const char* codigo;
    int chave;
};

class EspeciesIniciais : public TituloPagarRegras, public ::testing::WithParamInterface<EspecieInicial> {};

TEST_P(EspeciesIniciais, TheFirstSpeciesIsDupThenTitThenAnyOtherTheUserMayUse) {
    for (int e : GetParam().semDireito) titulos().userSpecies(e, false);
    TF_Titulo_Pagar janela;
    AbreVazia(janela);
    janela.Q_TituloPagar.Append();
    EXPECT_EQ(janela.Q_TituloPagar.FieldByName("CODIGO_ESPECIE").AsString(), GetParam().codigo);
    EXPECT_EQ(janela.Q_TituloPagar.FieldByName("SEQUENCIAL_ESPECIE_TITULO").AsInteger(), GetParam().chave);
}

INSTANTIATE_TEST_SUITE_P(Tabela, EspeciesIniciais,
                         ::testing::Values(EspecieInicial{{}, "DUP", 1}, EspecieInicial{{1}, "TIT", 2},
                                           EspecieInicial{{1, 2}, "NF", 3}, EspecieInicial{{1, 2, 3}, "", 0}));

TEST_F(TituloPagarRegras, WithoutAnySpeciesTheStoreEndsWithTheConversionError) {
    for (int e : {1, 2, 3}) titulos().userSpecies(e, false);
    TF_Titulo_Pagar janela;
    AbreVazia(janela);
    NovoValido(janela.Q_TituloPagar);
    try {
        GravaNumaTransacao(janela.Q_TituloPagar);
        ADD_FAILURE() << "stored";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "'' não é um valor inteiro válido");
    }
    EXPECT_EQ(Gravados(), "0");
}

struct Recusa {
    const char* nome;
    std::function<void(PGconn*, db::Query&)> prepara;
    const char* mensagem;
    ui::MessageKind tipo;
};

class Recusas : public TituloPagarRegras, public ::testing::WithParamInterface<Recusa> {};

TEST_P(Recusas, TheFirstFailedCheckShowsItsMessageAndStoresNothing) {
    const Recusa& c = GetParam();
    TF_Titulo_Pagar janela;
    AbreVazia(janela);
    db::Query& q = janela.Q_TituloPagar;
    NovoValido(q);
    c.prepara(host_.get(), q);
    try {
        GravaNumaTransacao(q);
        ADD_FAILURE() << "stored";
    } catch (const ui::SilentAbort&) {
    }
    ASSERT_EQ(dialogs_.messageTexts(), QStringList{QString::fromUtf8(c.mensagem)});
    EXPECT_EQ(dialogs_.lastAsk().messageKind, c.tipo);
    EXPECT_EQ(q.State(), db::DataSetState::Insert);
    EXPECT_EQ(Gravados(), "0");
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Recusas,
    ::testing::Values(
        Recusa{"SemFornecedor", [](PGconn*, db::Query& q) { q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").Clear(); },
               "Fornecedor inexistente ou inativo!", ui::MessageKind::Error},
        Recusa{"MatriculaDeOutraEmpresa",
               [](PGconn* h, db::Query& q) {
                   execAsHost(h, "INSERT INTO kavri_acad.curso (id_curso, codigo_empresa) VALUES (1, 2);"
                          "INSERT INTO kavri_acad.serie (id_serie, id_curso) VALUES (1, 1);"
                          "INSERT INTO kavri_acad.matricula (id_matricula, id_serie, id_pessoa_contratante)"
                          " VALUES (55, 1, 9)");
                   q.FieldByName("ORIGEM").SetAsString("C");
                   q.FieldByName("DOCUMENTO").SetAsString("55");
               },
               "A matrícula informada não pertence a mesma empresa do título!", ui::MessageKind::Error},
        Recusa{"FornecedorInativo",
               [](PGconn* h, db::Query&) {
                   execAsHost(h, "UPDATE kavri_mat.fornecedor SET situacao = 'I' WHERE codigo_fornecedor = 101");
               },
               "ATENÇÃO: Este fornecedor está inativo !", ui::MessageKind::Error},
        Recusa{"EntidadeInativa",
               [](PGconn* h, db::Query&) { execAsHost(h, "UPDATE kavri_ven.entidade SET ativa = 0 WHERE id_entidade = 101"); },
               "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               ui::MessageKind::Error},
        Recusa{"ContratoAusente", [](PGconn*, db::Query& q) { q.FieldByName("ORIGEM").SetAsString("T"); },
               "É necessário informar o contrato !", ui::MessageKind::Warning},
        Recusa{"ContratoDeOutroFornecedor",
               [](PGconn* h, db::Query& q) {
                   execAsHost(h, "INSERT INTO kavri_fin.tipo_contrato (id_tipo_contrato, tipo) VALUES (1, 'FO');"
                          "INSERT INTO kavri_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor)"
                          " VALUES (8, 1, 104)");
                   q.FieldByName("ORIGEM").SetAsString("T");
                   q.FieldByName("ID_CONTRATO").SetAsInteger(8);
               },
               "Este contrato não pertence a este fornecedor !", ui::MessageKind::Warning},
        Recusa{"EmpresaNaoPermitida", [](PGconn*, db::Query& q) { q.FieldByName("CODIGO_EMPRESA").SetAsInteger(3); },
               "Empresa não permitida para este usuário! ", ui::MessageKind::Error},
        Recusa{"LocalNaoPermitido",
               [](PGconn*, db::Query& q) { q.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsInteger(3); },
               "Local de Cobrança não permitido para este usuário! ", ui::MessageKind::Error},
        Recusa{"DescontoSemData", [](PGconn*, db::Query& q) { q.FieldByName("DESCONTO").SetAsInteger(10); },
               "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
               "verifique!",
               ui::MessageKind::Error},
        Recusa{"EspecieSemDireito",
               [](PGconn* h, db::Query& q) {
                   TituloPagarLinhas(h).userSpecies(3, false);
                   q.FieldByName("CODIGO_ESPECIE").SetAsString("NF");
               },
               "Espécie de título não permitida para o usuário! Por favor, verifique!", ui::MessageKind::Error}),
    [](const ::testing::TestParamInfo<Recusa>& i) { return std::string(i.param.nome); });

TEST_F(TituloPagarRegras, AStoredTitleCarriesItsDerivedColumns) {
    hostExec("INSERT INTO kavri_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,"
             " id_entidade_favorecido) VALUES (9, 101, 104), (12, 101, 104), (10, 101, 102)");
    TF_Titulo_Pagar janela;
    AbreVazia(janela);
    db::Query& q = janela.Q_TituloPagar;
    NovoValido(q);
    q.FieldByName("MODALIDADE_PAGAMENTO").Clear();
    q.FieldByName("CODIGO_ESPECIE").SetAsString("TIT");
    q.FieldByName("DESC_TIPO_DESCONTO").SetAsString("$");
    q.FieldByName("ABATIMENTO").SetAsInteger(30);
    q.FieldByName("CODIGO_FAVORECIDO").SetAsInteger(104);
    GravaNumaTransacao(q);
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(committedValue("SELECT modalidade_pagamento || '|' || sequencial_especie_titulo || '|' || tipo_desconto"
                             " || '|' || abatimento || '|' || id_conta_corrente_entidade FROM kavri_fin.titulo_pagar"),
              "00|2|V|0.00|9");
    EXPECT_EQ(q.FieldByName("FAVORECIDO").AsString(), "") << "the description of a title not stored yet";

    q.Edit();
    q.FieldByName("CODIGO_FAVORECIDO").Clear();
    GravaNumaTransacao(q);
    EXPECT_EQ(committedValue("SELECT coalesce(id_conta_corrente_entidade::text, 'null') FROM kavri_fin.titulo_pagar"),
              "null");
    EXPECT_EQ(q.FieldByName("FAVORECIDO").AsString(), "Transportes Rápidos Ltda") << "the stored title's payee";
}

TEST_F(TituloPagarRegras, TheRebateIsWhatTheOccurrencesImpose) {
    titulos().title({.chave = 40, .numero = "NF-40"});
    hostExec("INSERT INTO kavri_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento,"
             " campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES"
             " (1, 'ABATIMENTO', 'N', 'A', 'A', 1), (2, 'OUTRA', 'N', 'A', 'A', 0);"
             "INSERT INTO kavri_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar,"
             " sequencial_titulo_pagar, complemento) VALUES (1, 1, 40, '12,50'), (2, 1, 40, '7,25'), (3, 2, 40, '99')");
    TF_Titulo_Pagar janela;
    db::Query& q = janela.Q_TituloPagar;
    q.ParamByName("CHAVE").SetAsInteger(40);
    q.Open();
    q.Edit();
    q.FieldByName("ABATIMENTO").SetAsInteger(5);
    GravaNumaTransacao(q);
    EXPECT_EQ(committedValue("SELECT abatimento FROM kavri_fin.titulo_pagar"), "19.75");
}

TEST_F(TituloPagarRegras, AnApprovedTitlesPayeeCannotChange) {
    titulos().config("aprovacao_pagamento", "1");
    hostExec("UPDATE kavri_fin.especie_titulo SET necessita_aprovacao = 1 WHERE sequencial_especie_titulo = 1");
    titulos().title({.chave = 41, .numero = "NF-41", .situacaoAprovacao = "A"});
    titulos().title({.chave = 42, .numero = "NF-42", .situacaoAprovacao = "V"});
    TF_Titulo_Pagar janela;
    db::Query& q = janela.Q_TituloPagar;
    for (long long chave : {41, 42}) {
        q.Close();
        q.ParamByName("CHAVE").SetAsInteger(chave);
        q.Open();
        q.Edit();
        q.FieldByName("CODIGO_FAVORECIDO").SetAsInteger(104);
        dialogs_.clear();
        if (chave == 41) {
            EXPECT_THROW(GravaNumaTransacao(q), ui::SilentAbort);
            EXPECT_EQ(dialogs_.messageTexts(),
                      QStringList{"Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário "
                                  "desfaça o processo de aprovação!"});
            q.Cancel();
        } else {
            GravaNumaTransacao(q);
            EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
        }
    }
    EXPECT_EQ(committedValue("SELECT string_agg(sequencial_titulo_pagar || ':' || coalesce(codigo_favorecido::text, '-'),"
                             " ',' ORDER BY 1) FROM kavri_fin.titulo_pagar"),
              "41:-,42:104");
}

struct Emissao {
    int diasAntes;  // before today; negative: after
    bool aceita;
};

class Emissoes : public TituloPagarRegras, public ::testing::WithParamInterface<Emissao> {};

TEST_P(Emissoes, ANewTitleOfOriginDIsDatedWithinTheWindow) {
    SetLocalClock([] { return QDateTime(QDate(2026, 6, 15), QTime(10, 30)); });
    hostExec("INSERT INTO kavri_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)");
    TF_Titulo_Pagar janela;
    AbreVazia(janela);
    db::Query& q = janela.Q_TituloPagar;
    NovoValido(q);
    EXPECT_TRUE(janela.habilitarDataEmissao(q));
    const QDate emissao = QDate(2026, 6, 15).addDays(-GetParam().diasAntes);
    q.FieldByName("DATA_EMISSAO").SetAsDate(db::Date::FromYmd(emissao.year(), emissao.month(), emissao.day()));
    ui::DBDateEdit* emissaoNoDetalhe = janela.F_Titulo_Pagar_Detalhe->DBDateEdit1;
    emissaoNoDetalhe->setEnabled(true);
    if (GetParam().aceita) {
        GravaNumaTransacao(q);
        EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
        EXPECT_EQ(Gravados(), "1");
        EXPECT_FALSE(emissaoNoDetalhe->isEnabled()) << "a date inside the window can no longer be typed";
        EXPECT_EQ(emissaoNoDetalhe->palette().color(QPalette::Base), clBtnFace);
        return;
    }
    EXPECT_THROW(GravaNumaTransacao(q), ui::SilentAbort);
    EXPECT_EQ(dialogs_.messageTexts(),
              QStringList{"Data de Emissão não permitida!\r Informe uma data entre 10/06/2026 e 15/06/2026"});
    EXPECT_EQ(dialogs_.lastAsk().caption, "Atenção");
    EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Warning);
    EXPECT_EQ(Gravados(), "0");
}

INSTANTIATE_TEST_SUITE_P(Tabela, Emissoes,
                         ::testing::Values(Emissao{0, true}, Emissao{5, true}, Emissao{6, false}, Emissao{-1, false}));

TEST_F(TituloPagarRegras, TheEmissionWindowHoldsOnlyForNewTitlesOfOriginD) {
    hostExec("INSERT INTO kavri_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)");
    titulos().title({.chave = 43, .numero = "NF-43", .emissao = "current_date - 40"});
    TF_Titulo_Pagar janela;
    db::Query& q = janela.Q_TituloPagar;
    q.ParamByName("CHAVE").SetAsInteger(43);
    q.Open();
    q.Edit();
    EXPECT_FALSE(janela.habilitarDataEmissao(q));
    q.FieldByName("NUMERO_TITULO").SetAsString("NF-43A");
    GravaNumaTransacao(q);
    q.Append();
    q.FieldByName("ORIGEM").SetAsString("P");
    EXPECT_FALSE(janela.habilitarDataEmissao(q));
    hostExec("UPDATE kavri_fis.parametro_contabil SET valor_n = 0");
    q.FieldByName("ORIGEM").SetAsString("D");
    EXPECT_FALSE(janela.habilitarDataEmissao(q));
    EXPECT_EQ(janela.DiasEmissaoTituloAvulso(), 0);
}

struct Exclusao {
    const char* nome;
    const char* origem;
    const char* aprovacoes;  // types of the approval rows
    bool mostrada;           // the window was shown (v_origem "T")
    const char* mensagem;    // empty: deleted
};

class Exclusoes : public TituloPagarRegras, public ::testing::WithParamInterface<Exclusao> {};

TEST_P(Exclusoes, ADeleteIsRefusedByOriginThenApprovalThenVisaThenRejection) {
    const Exclusao& c = GetParam();
    titulos().config("aprovacao_pagamento", "1");
    titulos().title({.chave = 50, .numero = "NF-50", .origem = c.origem});
    for (const char* t = c.aprovacoes; *t; ++t) titulos().approval(50, *t);
    TF_Titulo_Pagar janela;
    if (c.mostrada) janela.v_origem = QStringLiteral("T");
    db::Query& q = janela.Q_TituloPagar;
    q.ParamByName("CHAVE").SetAsInteger(50);
    q.Open();
    const bool recusa = *c.mensagem != 0;
    if (recusa) {
        EXPECT_THROW(q.Delete(), ui::SilentAbort);
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Information);
    } else {
        q.Delete();
        GravaNumaTransacao(q);
    }
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.titulo_pagar"), recusa ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Exclusoes,
    ::testing::Values(Exclusao{"Avulso", "D", "", true, ""},
                      Exclusao{"AprovadoEReprovado", "D", "RAR", true,
                               "Atenção! Não é permitido excluir um título já aprovado!"},
                      Exclusao{"VistadoEReprovado", "D", "RV", true,
                               "Atenção! Não é permitido excluir um título já vistado!"},
                      Exclusao{"Reprovado", "D", "R", true, "Atenção! Não é permitido excluir um título reprovado!"},
                      Exclusao{"NotaDeEntrada", "M", "A", true,
                               "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
                               "Adiantamentos e Conversão por suas respectivas Telas!"},
                      Exclusao{"NotaDeEntradaSemExibir", "M", "", false, ""}),
    [](const ::testing::TestParamInfo<Exclusao>& i) { return std::string(i.param.nome); });

TEST_F(TituloPagarRegras, WithoutThePaymentApprovalApprovedTitlesAreDeleted) {
    titulos().title({.chave = 51, .numero = "NF-51"});
    titulos().approval(51, 'A');
    TF_Titulo_Pagar janela;
    db::Query& q = janela.Q_TituloPagar;
    q.ParamByName("CHAVE").SetAsInteger(51);
    q.Open();
    q.Delete();
    GravaNumaTransacao(q);
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.titulo_pagar"), "0");
}

TEST_F(TituloPagarRegras, TheAuditLineIsWrittenOnlyWhileTheHostsAuditIsOn) {
    TF_Titulo_Pagar janela;
    std::string log = "Chave: 1; Emissao: 01/06/2026";
    titulos().config("ativa_log_auditoria", "1");
    janela.Registra_Log_Kavri(log, "ALTERAR", "F_Titulo_Pagar");
    EXPECT_EQ(log, "Chave: 1; Emissao: 01/06/2026");
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri.log_kavri"), "0");
    titulos().config("ativa_log_auditoria", "0");
    janela.Registra_Log_Kavri(log, "ALTERAR", "F_Titulo_Pagar");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(committedValue("SELECT form || '|' || action || '|' || observacao FROM kavri.log_kavri"),
              "F_Titulo_Pagar|ALTERAR|Chave: 1; Emissao: 01/06/2026");
}

}  // namespace
}  // namespace kavri::test::payables
