// The title's cost rows: the store checks of both charts over a small fixture,
// the minimum due term, the rows an entry invoice keeps, the editor window
// run for real (defaults, its account check, save, refusals) and the
// deletion's notice.
#include <optional>

#include "ServerFailure.h"
#include "TituloPagarDetalheFixture.h"
#include "db/Database.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "ui/EventGuard.h"

namespace kavri::test {
namespace {

// Commitments 10 and 50 (expenses), 20 (group of another type), 30 (no cost object of the user), 60 (an account
// with two objects); cost objects 500 and 800 of the user, 600 not his. Unified chart: account 900 numbered 10
// with the single object 500; account 902 numbered 60 with 500 and 700.
class CustoTitulo : public TituloPagarDetalheFixture {
protected:
    void SetUp() override {
        TituloPagarDetalheFixture::SetUp();
        hostExec(R"(
INSERT INTO kavri_ger.grupo_empenho (codigo_grupo_empenho, tipo) VALUES (1, 'D'), (2, 'R');
INSERT INTO kavri_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES
  (10, 'MATERIAL', 1), (20, 'RECEITA', 2), (30, 'SEM OBJETO', 1), (50, 'SEM CONTA', 1), (60, 'SERVICOS', 1);
INSERT INTO kavri_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES
  (500, 'ADMINISTRACAO'), (600, 'FABRICA'), (700, 'VENDAS'), (800, 'LOGISTICA');
INSERT INTO kavri_ger.objeto_custo_funcionario
  SELECT o, codigo_funcionario FROM kavri_rh.funcionario, unnest(ARRAY[500, 800]) o WHERE username = session_user;
INSERT INTO kavri_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES
  (10, 1, 500), (20, 1, 500), (10, 1, 600), (60, 1, 500);
INSERT INTO kavri_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, possui_centro_custo)
  VALUES (900, 10, 'MATERIAL DE CONSUMO', 1, 1), (902, 60, 'SERVICOS DE TERCEIROS', 1, 1);
INSERT INTO kavri_fis.conta_contabil_objeto_custo VALUES (900, 500), (902, 500), (902, 700);
)");
        titulo();
        abre();
        TF_Titulo_Pagar_Detalhe& j = janela();
        j.Q_Custo_Titulo_Pagar.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsInteger(5001);
        j.Q_Custo_Titulo_Pagar.Open();
        lista().Q_TituloPagar.Edit();
    }
    void custo(long long id, int empenho, const char* objeto, const char* valor, const char* origem = "NULL") {
        hostExec("INSERT INTO kavri_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,"
                 " codigo_empenho, codigo_objeto_custo, valor, origem) VALUES (" +
                 std::to_string(id) + ", 5001, " + std::to_string(empenho) + ", " + objeto + ", " + valor + ", " +
                 origem + ")");
    }
    void reabreCusto() {
        db::Query& c = janela().Q_Custo_Titulo_Pagar;
        c.Close();
        c.Open();
    }
    // Posts a new row as the editor leaves it; the refusal's message, or empty when it was stored in the cache.
    QString posta(const db::Value& empenho, const db::Value& objeto) {
        TF_Titulo_Pagar_Detalhe& j = janela();
        db::Query& c = j.Q_Custo_Titulo_Pagar;
        c.Insert();
        c.FieldByName("CODIGO_EMPENHO").SetValue(empenho);
        c.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(objeto);
        if (j.plano_contas_unificado == 1) j.F_Titulo_Pagar_Detalhe_Custo->verifica_conta_contabil(empenho);
        dialogs_.clear();
        try {
            c.Post();
        } catch (const ui::SilentAbort&) {
            return dialogs_.messageTexts().join("|");
        }
        return {};
    }
    static std::string armazenados() {
        return committedValue("SELECT count(*) FROM kavri_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 5001");
    }
};

struct CasoCheck {
    const char* nome;
    int unificado;
    const char* calculo;  // calculo_faturamento
    int empenho;
    std::optional<int> objeto;
    const char* mensagem;  // empty: stored
};

class ChecksDoCusto : public CustoTitulo, public ::testing::WithParamInterface<CasoCheck> {};

TEST_P(ChecksDoCusto, InOrder) {
    const CasoCheck& c = GetParam();
    linhas().config("calculo_faturamento", std::string("'") + c.calculo + "'");
    TF_Titulo_Pagar_Detalhe& j = janela();
    j.plano_contas_unificado = c.unificado;
    j.F_Titulo_Pagar_Detalhe_Custo->plano_contas_unificado = c.unificado;
    const QString msg = posta(db::Value(std::int64_t(c.empenho)),
                              c.objeto ? db::Value(std::int64_t(*c.objeto)) : db::Value{});
    EXPECT_EQ(msg.toStdString(), c.mensagem) << c.nome;
    if (!*c.mensagem) EXPECT_EQ(j.Q_Custo_Titulo_Pagar.State(), db::DataSetState::Browse) << c.nome;
    else EXPECT_EQ(j.Q_Custo_Titulo_Pagar.State(), db::DataSetState::Insert) << c.nome << ": the row stays to correct";
    EXPECT_EQ(armazenados(), "0") << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ChecksDoCusto,
    ::testing::Values(
        CasoCheck{"allowed commitment and object", 0, "", 10, 500, ""},
        CasoCheck{"commitment without a cost object of the user", 0, "", 30, 500,
                  "Empenho Inexistente ou não permitido para o usuário!"},
        CasoCheck{"object of another employee", 0, "", 10, 600,
                  "Objeto Custo Inexistente ou não permitido para o usuário!"},
        CasoCheck{"METODO_C skips the permissions, not the object's user", 0, "METODO_C", 10, 600,
                  "Objeto Custo não cadastrado ou não permitido para o usuário!"},
        CasoCheck{"no cost object never passes outside the unified chart", 0, "", 10, std::nullopt,
                  "Empenho não cadastrado ou não permitido para o objeto de custo!"},
        CasoCheck{"commitment of a revenue group", 0, "", 20, 500,
                  "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
        CasoCheck{"unified: the account's single object", 1, "", 10, 500, ""},
        CasoCheck{"unified: an object not the user's on an account of two", 1, "", 60, 600,
                  "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, "
                  "verifique no Plano de Contas Unificado, aba Objeto Custo!"},
        CasoCheck{"unified: an object the account does not link", 1, "", 60, 800,
                  "Conta Contábil não cadastrada ou não permitida para o objeto de custo!"},
        CasoCheck{"unified: a commitment without account", 1, "", 50, std::nullopt,
                  "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
                  "cadastro de Plano de Contas! "}));

TEST_F(CustoTitulo, UnifiedFillsTheAccountsSingleObjectAndLocksIt) {
    linhas().config("plano_contas_unificado", "1");
    TF_Titulo_Pagar_Detalhe& j = janela();
    j.plano_contas_unificado = 1;
    TF_Titulo_Pagar_Detalhe_Custo& e = *j.F_Titulo_Pagar_Detalhe_Custo;
    e.plano_contas_unificado = 1;
    EXPECT_EQ(posta(db::Value(std::int64_t(10)), db::Value{}).toStdString(), "");
    EXPECT_EQ(j.Q_Custo_Titulo_Pagar.FieldByName("CODIGO_OBJETO_CUSTO").AsString(), "500");
    EXPECT_EQ(j.Q_Custo_Titulo_Pagar.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "(500) ADMINISTRACAO");
    EXPECT_FALSE(e.b_objeto->isEnabled());
    EXPECT_TRUE(e.DBEdit2->isReadOnly());
}

struct CasoPrazo {
    const char* nome;
    const char* vencimento;  // emission is 8 days ago
    bool liberado;
    bool baixado;
    std::optional<int> minimoEmpenho;
    const char* mensagem;
};

class PrazoDoCusto : public CustoTitulo, public ::testing::WithParamInterface<CasoPrazo> {};

TEST_P(PrazoDoCusto, AgainstTheMinimum) {
    const CasoPrazo& c = GetParam();
    linhas().parameters(1, std::nullopt, std::nullopt, std::nullopt);
    hostExec("UPDATE kavri_fin.parametros SET dias_minimo_vencimento = 10, id_parametro = 1");
    if (c.minimoEmpenho)
        hostExec("INSERT INTO kavri_fin.parametros_empenho VALUES (1, 10, " + std::to_string(*c.minimoEmpenho) + ")");
    db::Query& t = lista().Q_TituloPagar;
    hostExec(std::string("UPDATE kavri_fin.titulo_pagar SET data_emissao = current_date - 8, data_vencimento = ") +
             c.vencimento + (c.baixado ? ", data_baixa = current_date" : ""));
    t.Cancel();
    abre();
    t.Edit();
    if (c.liberado)
        hostExec(std::string("INSERT INTO kavri_fin.liberacao_vencimento (codigo_empresa, codigo_fornecedor,"
                             " numero_titulo, usuario_liberado, data_vencimento) VALUES (1, 101, 'NF-5001',"
                             " upper(session_user), ") + c.vencimento + ")");
    EXPECT_EQ(posta(db::Value(std::int64_t(10)), db::Value(std::int64_t(500))).toStdString(), c.mensagem) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PrazoDoCusto,
    ::testing::Values(CasoPrazo{"ten days", "current_date + 2", false, false, std::nullopt, ""},
                      CasoPrazo{"nine days", "current_date + 1", false, false, std::nullopt,
                                "O prazo de vencimento deve ser maior que 10 dias!"},
                      CasoPrazo{"nine days, released", "current_date + 1", true, false, std::nullopt, ""},
                      CasoPrazo{"settled: no company minimum", "current_date + 1", false, true, std::nullopt, ""},
                      CasoPrazo{"settled: the commitment's minimum", "current_date - 5", false, true, 5,
                                "O prazo de vencimento deve ser maior que 5 dias!"}));

// A title of origin "M" from an invoice entered after the configured date.
class CustoDaNota : public CustoTitulo {
protected:
    void SetUp() override {
        CustoTitulo::SetUp();
        hostExec("INSERT INTO kavri_mat.nota_entrada (sequencial_nota_entrada, origem, data_entrada)"
                 " VALUES (77, 'M', current_date)");
        linhas().config("data_sistema_custo_ne", "DATE '2000-01-01'");
        hostExec("UPDATE kavri_fin.titulo_pagar SET origem = 'M', sequencial_nota_entrada = 77");
        hostExec("INSERT INTO kavri_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo)"
                 " VALUES (10, 1, 800)");
        custo(1, 10, "500", "1000.00");
        lista().Q_TituloPagar.Cancel();
        abre();
        lista().Q_TituloPagar.Edit();
        reabreCusto();
    }
};

const char* const kM12 = "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
                         "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!";

TEST_F(CustoDaNota, NewRowsChangedDestinationsAndDeletionsAreRefusedAValueChangePasses) {
    EXPECT_EQ(posta(db::Value(std::int64_t(10)), db::Value(std::int64_t(500))).toStdString(), kM12);
    db::Query& c = janela().Q_Custo_Titulo_Pagar;
    c.Cancel();
    c.Edit();
    c.FieldByName("CODIGO_OBJETO_CUSTO").SetAsInteger(800);
    dialogs_.clear();
    EXPECT_THROW(c.Post(), ui::SilentAbort);
    EXPECT_EQ(dialogs_.messageTexts().join("|").toStdString(), kM12);
    c.Cancel();
    c.Edit();
    c.FieldByName("VALOR").SetAsString("900.00");
    dialogs_.clear();
    c.Post();
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
    dialogs_.clear();
    EXPECT_THROW(c.Delete(), ui::SilentAbort);
    EXPECT_EQ(dialogs_.messageTexts().join("|").toStdString(), kM12);
}

// The editor window over the detail window's cost rows.
class EditorCusto : public CustoTitulo {
protected:
    TF_Titulo_Pagar_Detalhe_Custo& editor() { return *janela().F_Titulo_Pagar_Detalhe_Custo; }
    void digita(ui::DBEdit* campo, const char* texto) {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, texto);
    }
};

TEST_F(EditorCusto, AnAddStoresTheChangedTitleFirstThenTheRowWithTheWholeValue) {
    lista().Q_TituloPagar.FieldByName("VALOR").SetAsString("1200.00");
    std::string valorProposto;
    dirige([&] {
        valorProposto = janela().Q_Custo_Titulo_Pagar.FieldByName("VALOR").AsMoney().ToString();
        digita(editor().DBEdit3, "10");
        digita(editor().DBEdit2, "500");
        editor().B_Grava->click();
    });
    janela().b_adiciona->click();
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join("|").toStdString();
    EXPECT_EQ(valorProposto, "1200.00");
    EXPECT_EQ(comprometido("valor"), "1200.00");
    EXPECT_EQ(committedValue("SELECT codigo_empenho || '/' || codigo_objeto_custo || '/' || valor"
                             "  FROM kavri_fin.custo_titulo_pagar"),
              "10/500/1200.00");
    EXPECT_EQ(lista().Q_TituloPagar.State(), db::DataSetState::Edit);
}

// Without a stored row, both windows show the whole value still to allocate and nothing allocated.
TEST_F(EditorCusto, TheFiguresOfATitleWithoutRowsShowItsValueToAllocate) {
    QString aba, editorDistribuido, editorADistribuir;
    janela().PageControl1->setCurrentWidget(janela().TabSheet2);
    aba = janela().DBTextDistribuido->text() + '|' + janela().DBTextADistribuir->text();
    dirige([&] {
        editorDistribuido = editor().DBTextDistribuido->text();
        editorADistribuir = editor().DBTextADistribuir->text();
        editor().B_Sair->click();
    });
    janela().b_adiciona->click();
    EXPECT_EQ(aba, QStringLiteral("0,00|1.000,00"));
    EXPECT_EQ(editorDistribuido + '|' + editorADistribuir, QStringLiteral("0,00|1.000,00"));
}

struct CasoPadrao {
    const char* nome;
    const char* linhas;  // values of the stored rows, "" for none
    const char* esperado;
};

class ValorPadrao : public EditorCusto, public ::testing::WithParamInterface<CasoPadrao> {};

TEST_P(ValorPadrao, IsWhatIsLeftToAllocate) {
    const CasoPadrao& c = GetParam();
    int id = 1;
    for (const QString& v : QString::fromLatin1(c.linhas).split(u' ', Qt::SkipEmptyParts))
        custo(id++, 10, "500", v.toLatin1().constData());
    reabreCusto();
    std::string proposto;
    dirige([&] {
        proposto = janela().Q_Custo_Titulo_Pagar.FieldByName("VALOR").AsMoney().ToString();
        editor().B_Sair->click();
    });
    janela().b_adiciona->click();
    EXPECT_EQ(proposto, c.esperado) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(Casos, ValorPadrao,
                         ::testing::Values(CasoPadrao{"no rows: the title's value", "", "1000.00"},
                                           CasoPadrao{"partly allocated", "300.00 100.00", "600.00"},
                                           CasoPadrao{"fully allocated", "1000.00", "0.00"},
                                           CasoPadrao{"over-allocated", "1100.00", "-100.00"}));

TEST_F(EditorCusto, WithoutTheRightNothingOpens) {
    rows().employee(EmployeeRights{.permiteExcluirDistribFin = 0});
    bool abriu = false;
    dialogs_.onModal = [&](QDialog&) {
        abriu = true;
        return 0;
    };
    for (auto [botao, palavra] : {std::pair{janela().b_adiciona, "adicionar"}, {janela().b_exclui, "excluir"}}) {
        dialogs_.clear();
        botao->click();
        EXPECT_EQ(dialogs_.messageTexts().join("|").toStdString(),
                  std::string("Usuário não possui permissão para ") + palavra + " a Distribuição Financeira !");
    }
    EXPECT_FALSE(abriu);
    EXPECT_EQ(armazenados(), "0");
}

TEST_F(EditorCusto, SavingWithoutCommitmentAsksForOne) {
    QStringList mensagens;
    dirige([&] {
        editor().B_Grava->click();
        mensagens = dialogs_.messageTexts();
        editor().B_Sair->click();
    });
    dialogs_.answer(ui::Answer::No);
    janela().b_adiciona->click();
    EXPECT_EQ(mensagens.value(0).toStdString(), "Cadastre um empenho válido!");
    EXPECT_EQ(armazenados(), "0");
}

TEST_F(EditorCusto, ARowOfOriginAKeepsItsDestinationButItsValueChanges) {
    custo(1, 10, "500", "1000.00", "'A'");
    reabreCusto();
    bool livre = true;
    dirige([&] {
        livre = editor().DBEdit3->isEnabled() || editor().DBEdit2->isEnabled() || editor().b_empenho->isEnabled() ||
                editor().b_objeto->isEnabled();
        digita(editor().DBEdit1, "900,00");
        editor().B_Grava->click();
    });
    janela().b_modifica->click();
    EXPECT_FALSE(livre);
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty()) << dialogs_.messageTexts().join("|").toStdString();
    EXPECT_EQ(committedValue("SELECT valor || '/' || origem FROM kavri_fin.custo_titulo_pagar"), "900.00/A");
}

TEST_F(EditorCusto, AFailedApplyRollsBackKeepsTheRowInEditAndTheRetryStoresItOnce) {
    std::optional<FailingInsert> falha;
    falha.emplace("kavri_fin.custo_titulo_pagar", 1);
    dirige([&] {
        digita(editor().DBEdit3, "10");
        digita(editor().DBEdit2, "500");
        editor().B_Grava->click();
        EXPECT_TRUE(editor().isVisible());
        EXPECT_EQ(janela().Q_Custo_Titulo_Pagar.State(), db::DataSetState::Edit);
        EXPECT_EQ(janela().Q_Custo_Titulo_Pagar.FieldByName("CODIGO_OBJETO_CUSTO").AsString(), "500");
        EXPECT_FALSE(db_->InTransaction());
        EXPECT_EQ(armazenados(), "0");
        falha.reset();
        editor().B_Grava->click();
    });
    janela().b_adiciona->click();
    ASSERT_EQ(dialogs_.messageTexts().size(), 1);
    EXPECT_TRUE(dialogs_.messageTexts().first().contains("falha provocada"));
    EXPECT_EQ(armazenados(), "1");
}

// The editor closed on a stored row with the focus left in a destination field: the field's exit has nothing to
// check any more, so the next showing adds its row without a word.
class FocoAoGravar : public EditorCusto,
                     public ::testing::WithParamInterface<ui::DBEdit* TF_Titulo_Pagar_Detalhe_Custo::*> {};

TEST_P(FocoAoGravar, TheNextAddStoresItsRowWithoutAMessage) {
    TF_Titulo_Pagar_Detalhe& j = janela();
    int linha = 0;
    QStringList mensagens;
    dialogs_.onModal = [&](QDialog& w) {
        if (&w != &editor())
            return RunModal(w, [&] {
                j.PageControl1->setCurrentWidget(j.TabSheet2);
                QTest::mouseClick(j.b_adiciona, Qt::LeftButton);
                QTest::mouseClick(j.b_adiciona, Qt::LeftButton);
                mensagens << dialogs_.messageTexts();
            }).result;
        return RunModal(w, [&] {
            ++linha;
            digita(editor().DBEdit1, linha == 1 ? "800,00" : "200,00");
            digita(editor().DBEdit3, "10");
            digita(editor().DBEdit2, "500");
            (editor().*GetParam())->setFocus();
            QTest::mouseClick(editor().B_Grava, Qt::LeftButton);
        }).result;
    };
    lista().Q_TituloPagar.Cancel();
    j.AlteraRegistro(lista().Q_TituloPagar);
    EXPECT_EQ(linha, 2);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join("|").toStdString();
    EXPECT_EQ(committedValue("SELECT string_agg(valor::text, ' ' ORDER BY valor DESC) FROM kavri_fin.custo_titulo_pagar"),
              "800.00 200.00");
}

INSTANTIATE_TEST_SUITE_P(Campos, FocoAoGravar,
                         ::testing::Values(&TF_Titulo_Pagar_Detalhe_Custo::DBEdit3, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit2),
                         [](const ::testing::TestParamInfo<ui::DBEdit* TF_Titulo_Pagar_Detalhe_Custo::*>& i) {
                             return std::string(i.param == &TF_Titulo_Pagar_Detalhe_Custo::DBEdit3 ? "Empenho"
                                                                                                  : "ObjetoCusto");
                         });

struct CasoAviso {
    const char* nome;
    ui::Answer resposta;
    const char* restantes;  // stored row count after
    const char* aviso;      // empty: none
};

class AvisoAoExcluir : public EditorCusto, public ::testing::WithParamInterface<CasoAviso> {};

TEST_P(AvisoAoExcluir, FollowsTheStoredRows) {
    const CasoAviso& c = GetParam();
    custo(1, 10, "500", "400.00");
    custo(2, 10, "500", "600.00");
    reabreCusto();
    dialogs_.answer(c.resposta);
    janela().b_exclui->click();
    EXPECT_EQ(armazenados(), c.restantes) << c.nome;
    QStringList textos = dialogs_.messageTexts();
    textos.removeFirst();  // the delete question
    EXPECT_EQ(textos.join("|").toStdString(), c.aviso) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AvisoAoExcluir,
    ::testing::Values(CasoAviso{"yes: what the deletion left over", ui::Answer::Yes, "1",
                                "Atenção! Faltam 400 a serem distribuídos na apuração dos custos!!!"},
                      CasoAviso{"no: nothing deleted, fully allocated", ui::Answer::No, "2", ""}));

}  // namespace
}  // namespace kavri::test
