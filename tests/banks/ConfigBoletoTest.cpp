// The slip field layout of a bank in its detail window: the grid, new rows
// with their defaults (the bank saved first when it is new), the field-name
// search and check, change and delete.
#include <QRadioButton>

#include "BancoFixture.h"
#include "banks/U_BancoConfigBoleto.h"
#include "framework/U_PesquisaGlobal5.h"

namespace kavri::test {
namespace {

class ConfigBoleto : public BancoFixture {
protected:
    TF_Banco lista;
    TF_BancoDetalhe& detalhe() { return *lista.F_BancoDetalhe; }
    TF_BancoConfigBoleto& linha() { return *detalhe().F_BancoConfigBoleto; }
    static std::string linhas(int banco) {
        return committedValue(
            "SELECT string_agg(concat_ws('|', ordem, nome_campo, posicao, tamanho, descricao, tipo), ',' ORDER BY tipo, ordem)"
            " FROM kavri_fin.config_boleto WHERE codigo_banco = " + std::to_string(banco));
    }
    // The row window: the field, description, position, size typed, then "&Grava".
    void preenche(const char* campo, const char* descricao, const char* posicao, const char* tamanho) {
        TF_BancoConfigBoleto& l = linha();
        digita(l.DBEdit_Campo, QString::fromUtf8(campo));
        digita(l.DBEdit_Descricao, QString::fromUtf8(descricao));
        digita(l.DBEdit_Posicao, QString::fromLatin1(posicao));
        digita(l.DBEdit_Tamanho, QString::fromLatin1(tamanho));
        l.B_Grava->click();
    }
};

TEST_F(ConfigBoleto, TheGridListsTheBanksRowsByTypeAndOrderWithItsButtons) {
    hostExec("INSERT INTO kavri_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, tamanho, descricao, tipo)"
             " VALUES (0, 237, 'NOSSO_NUMERO', 1, 11, 'NOSSO', 1)");
    mostra(lista, 237);
    QStringList vistas, titulos, dicas, porCampo;
    em("F_BancoDetalhe", [&](QDialog&) {
        TF_BancoDetalhe& d = detalhe();
        ui::QueryModel* m = d.DBGrid_ConfigBoleto->Model();
        for (int c = 0; c < m->columnCount(); ++c) titulos << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        for (int r = 0; r < m->rowCount(); ++r) vistas << m->data(m->index(r, 2), Qt::DisplayRole).toString() + "/" + m->data(m->index(r, 5), Qt::DisplayRole).toString();
        for (QToolButton* b : {d.B_AdicionaConfig, d.B_ModificaConfig, d.B_ExcluiConfig, d.B_CopiaConfig}) dicas << b->toolTip();
        EXPECT_TRUE(d.DBGrid_ConfigBoleto->isReadOnly());
        emit d.DBGrid_ConfigBoleto->TitleClick(2);
        for (int r = 0; r < m->rowCount(); ++r) porCampo << m->data(m->index(r, 2), Qt::DisplayRole).toString();
        d.B_Sair->click();
    });
    lista.B_Altera->click();
    EXPECT_EQ(titulos, (QStringList{"Ordem", "Descrição", "Campo", "Posição", "Tamanho", "Tipo"}));
    EXPECT_EQ(vistas, (QStringList{"DIGITO_CODIGO_BARRA/0", "FATOR_VENCIMENTO/0", "VALOR_DOCUMENTO/0", "CAMPO_LIVRE/0",
                                   "NOSSO_NUMERO/1"}));
    EXPECT_EQ(porCampo, (QStringList{"CAMPO_LIVRE", "DIGITO_CODIGO_BARRA", "FATOR_VENCIMENTO", "NOSSO_NUMERO",
                                     "VALOR_DOCUMENTO"}))
        << "a title click sorts by the column";
    EXPECT_EQ(dicas, (QStringList{"Adiciona Pagamento Eletrônico", "Modifica Pagamento Eletrônico",
                                  "Exclui Pagamento Eletrônico", "Cópia"}));
}

TEST_F(ConfigBoleto, ARowAddedToABankBeingInsertedSavesTheBankFirst) {
    mostra(lista);
    std::string bancoAoAbrir;
    QStringList padroes;
    bool focoNoCampo = false;
    QStringList daGrade;
    em("F_BancoConfigBoleto", [&](QDialog&) {
        TF_BancoConfigBoleto& l = linha();
        bancoAoAbrir = banco(880, "nome");
        db::Query& q = detalhe().Q_ConfigBoleto;
        for (const char* c : {"TIPO", "CODIGO_BANCO", "ORDEM"}) padroes << QString::fromStdString(q.FieldByName(c).AsString());
        EXPECT_FALSE(q.FieldByName("SEQUENCIAL_CONFIG_BOLETO").IsNull());
        focoNoCampo = l.focusWidget() == l.DBEdit_Campo;
        EXPECT_EQ(l.windowTitle(), "Detalhes Pagamento Eletrônico");
        EXPECT_EQ(l.DBRadioGroup_Tipo->ItemIndex(), 0);
        preenche("nosso_numero", "nosso número", "1", "11");
    });
    em("F_BancoDetalhe", [&](QDialog&) {
        TF_BancoDetalhe& d = detalhe();
        digita(d.DBEdit_Codigo, "880");
        digita(d.DBEdit_Nome, "BANCO NOVO");
        d.B_AdicionaConfig->click();
        EXPECT_EQ(lista.MainTable.State(), db::DataSetState::Edit) << "the bank back in change mode";
        ui::QueryModel* m = d.DBGrid_ConfigBoleto->Model();
        for (int r = 0; r < m->rowCount(); ++r) daGrade << m->data(m->index(r, 2), Qt::DisplayRole).toString();
        d.B_Sair->click();
    });
    lista.B_Novo->click();
    EXPECT_EQ(bancoAoAbrir, "BANCO NOVO");
    EXPECT_EQ(padroes, (QStringList{"0", "880", "5"})) << "one after the highest order of the base rows";
    EXPECT_TRUE(focoNoCampo);
    EXPECT_EQ(linhas(880), "5|nosso_numero|1|11|NOSSO NÚMERO|0");
    EXPECT_EQ(daGrade, QStringList{"nosso_numero"}) << "the grid read again when the row window closed";
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{}) << "a lower-case name of a column passes the check";
}

struct Ordem {
    const char* nome;
    const char* antes;
    const char* esperada;
};

class OrdemNova : public ConfigBoleto, public ::testing::WithParamInterface<Ordem> {};

TEST_P(OrdemNova, IsOneMoreThanTheHighestOfTheWholeTable) {
    hostExec(GetParam().antes);
    mostra(lista, 1);
    std::string ordem;
    em("F_BancoConfigBoleto", [&](QDialog&) {
        ordem = detalhe().Q_ConfigBoleto.FieldByName("ORDEM").AsString();
        linha().B_Sair->click();
    });
    em("F_BancoDetalhe", [&](QDialog&) {
        detalhe().B_AdicionaConfig->click();
        detalhe().B_Sair->click();
    });
    lista.B_Altera->click();
    EXPECT_EQ(ordem, GetParam().esperada);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, OrdemNova,
    ::testing::Values(Ordem{"TabelaVazia", "DELETE FROM kavri_fin.config_boleto", "0"},
                      Ordem{"MaiorDeOutroBanco",
                            "UPDATE kavri_fin.config_boleto SET ordem = 57 WHERE codigo_banco = 341 AND ordem = 2", "58"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ConfigBoleto, AnUnknownFieldNameWarnsAndStillSaves) {
    mostra(lista, 1);
    bool focoDeVolta = false;
    em("F_BancoConfigBoleto", [&](QDialog&) {
        TF_BancoConfigBoleto& l = linha();
        digita(l.DBEdit_Campo, "campo_que_nao_existe");
        l.DBEdit_Descricao->setFocus();
        focoDeVolta = l.focusWidget() == l.DBEdit_Campo;
        // The other boxes typed without taking the focus from Campo.
        QTest::keyClicks(l.DBEdit_Descricao, "x");
        QTest::keyClicks(l.DBEdit_Posicao, "1");
        QTest::keyClicks(l.DBEdit_Tamanho, "2");
        l.B_Grava->click();
    });
    em("F_BancoDetalhe", [&](QDialog&) {
        detalhe().B_AdicionaConfig->click();
        detalhe().B_Sair->click();
    });
    lista.B_Altera->click();
    EXPECT_TRUE(focoDeVolta) << "the focus went back to Campo";
    EXPECT_EQ(dialogs_.messageTexts(), (QStringList{"Nome de Campo Inválido!", "Nome de Campo Inválido!"}))
        << "on leaving Campo and again when the save ran its exit step";
    EXPECT_EQ(tipoDaMensagem(0), ui::MessageKind::Error);
    EXPECT_EQ(linhas(1), "5|campo_que_nao_existe|1|2|X|0");
}

TEST_F(ConfigBoleto, TheFieldSearchListsTheTitleColumnsAsASinglePick) {
    mostra(lista, 1);
    bool painelVisivel = true;
    QString titulo;
    bool temCampoLivre = false;
    em("F_PesquisaGlobal5", [&](QDialog&) {
        TF_PesquisaGlobal5& p = *F_PesquisaGlobal5;
        painelVisivel = p.Word_Search->isVisible();
        titulo = QString::fromStdString(p.Query.FieldAt(0).FieldName());
        temCampoLivre = p.Query.Locate("Nome do Campo", {db::Value(std::string("CAMPO_LIVRE"))});
        p.B_OK->click();
    });
    std::string escolhido;
    em("F_BancoConfigBoleto", [&](QDialog&) {
        TF_BancoConfigBoleto& l = linha();
        EXPECT_EQ(l.B_PesquisaCampo->toolTip(), "Pesquisa Proprietário");
        l.DBEdit_Campo->setFocus();
        QTest::keyClick(l.DBEdit_Campo, Qt::Key_F3);
        escolhido = detalhe().Q_ConfigBoleto.FieldByName("NOME_CAMPO").AsString();
        l.B_Sair->click();
    });
    em("F_BancoDetalhe", [&](QDialog&) {
        detalhe().B_AdicionaConfig->click();
        detalhe().B_Sair->click();
    });
    dialogs_.answer(ui::Answer::No);
    lista.B_Altera->click();
    EXPECT_FALSE(painelVisivel);
    EXPECT_EQ(titulo, "Nome do Campo");
    EXPECT_TRUE(temCampoLivre);
    EXPECT_EQ(escolhido, "CAMPO_LIVRE");
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_EQ(linhas(1), "");
}

TEST_F(ConfigBoleto, ChangeByDoubleClickAndDeleteByTheGridsKeys) {
    mostra(lista, 341);
    em("F_BancoConfigBoleto", [&](QDialog&) {
        TF_BancoConfigBoleto& l = linha();
        l.DBRadioGroup_Tipo->setFocus();
        l.DBRadioGroup_Tipo->findChildren<QRadioButton*>()[1]->click();
        l.B_Grava->click();
    });
    em("F_BancoDetalhe", [&](QDialog&) {
        TF_BancoDetalhe& d = detalhe();
        d.PageControl1->setCurrentWidget(d.TabSheet_PagamentoEletronico);
        ui::DBGrid* g = d.DBGrid_ConfigBoleto;
        ASSERT_TRUE(d.Q_ConfigBoleto.Locate("NOME_CAMPO", {db::Value(std::string("CAMPO_LIVRE"))}));
        const QModelIndex celula = g->Model()->index(d.Q_ConfigBoleto.RecNo() - 1, 1);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(celula).center());  // the press a double click starts with
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(celula).center());
        ASSERT_TRUE(d.Q_ConfigBoleto.Locate("NOME_CAMPO", {db::Value(std::string("FATOR_VENCIMENTO"))}));
        g->setFocus();
        dialogs_.answer(ui::Answer::Yes);
        QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
        d.B_Sair->click();
    });
    lista.B_Altera->click();
    EXPECT_EQ(abertas(), (QStringList{"F_BancoDetalhe", "F_BancoConfigBoleto"}));
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Deseja excluir registro?"});
    EXPECT_EQ(committedValue("SELECT string_agg(nome_campo || '/' || tipo, ',' ORDER BY ordem) FROM kavri_fin.config_boleto"
                             " WHERE codigo_banco = 341"),
              "DIGITO_CODIGO_BARRA/0,VALOR_DOCUMENTO/0,CAMPO_LIVRE/1");
}

TEST_F(ConfigBoleto, EnterInTheGridChangesTheCurrentRow) {
    mostra(lista, 33);
    QString campo;
    em("F_BancoConfigBoleto", [&](QDialog&) {
        campo = linha().DBEdit_Campo->text();
        linha().B_Sair->click();
    });
    em("F_BancoDetalhe", [&](QDialog&) {
        ASSERT_TRUE(detalhe().Q_ConfigBoleto.Locate("NOME_CAMPO", {db::Value(std::string("VALOR_DOCUMENTO"))}));
        detalhe().DBGrid_ConfigBoleto->setFocus();
        QTest::keyClick(detalhe().DBGrid_ConfigBoleto, Qt::Key_Return);
        detalhe().B_Sair->click();
    });
    lista.B_Altera->click();
    EXPECT_EQ(campo, "VALOR_DOCUMENTO");
}

TEST_F(ConfigBoleto, InsertInTheGridAddsARow) {
    mostra(lista, 33);
    em("F_BancoConfigBoleto", [&](QDialog&) { preenche("CARTEIRA", "carteira", "24", "2"); });
    em("F_BancoDetalhe", [&](QDialog&) {
        detalhe().DBGrid_ConfigBoleto->setFocus();
        QTest::keyClick(detalhe().DBGrid_ConfigBoleto, Qt::Key_Insert);
        detalhe().B_Sair->click();
    });
    lista.B_Altera->click();
    EXPECT_EQ(committedValue("SELECT nome_campo FROM kavri_fin.config_boleto WHERE codigo_banco = 33 AND ordem = 5"),
              "CARTEIRA");
}

}  // namespace
}  // namespace kavri::test

namespace kavri::test {
namespace {

// What the layout view gives as a row's bar-code type: its own, else its bank's default, else none.
TEST_F(ConfigBoleto, TheViewGivesARowItsOwnTypeElseItsBanksDefault) {
    hostExec("INSERT INTO kavri_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao) VALUES"
             " (7, 'PADRAO', 237, 1), (8, 'OUTRO', 237, 0), (9, 'PADRAO ITAU', 341, 1);"
             "INSERT INTO kavri_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, tamanho, descricao, tipo,"
             " id_tipo_codbar) VALUES (20, 237, 'A', 1, 1, 'A', 1, NULL), (21, 237, 'B', 1, 1, 'B', 1, 8),"
             " (22, 33, 'C', 1, 1, 'C', 1, NULL)");
    EXPECT_EQ(committedValue("SELECT string_agg(nome_campo || ':' || coalesce(id_tipo_codbar::text, '-'), ',' ORDER BY ordem)"
                             " FROM kavri_fin.v_config_boleto WHERE ordem >= 20"),
              "A:7,B:8,C:-");
    EXPECT_EQ(committedValue("SELECT count(*) FROM kavri_fin.v_config_boleto WHERE codigo_banco = 237 AND id_tipo_codbar = 1"),
              "4")
        << "the base rows keep their own type";
}

}  // namespace
}  // namespace kavri::test
