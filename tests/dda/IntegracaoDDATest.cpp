// The DDA integration window driven offscreen over the live server: its
// opening, the listing and its filters, "&Importar" of each layout, the bulk
// ticks and their limit, and its look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>

#include "GeradorDda.h"
#include "HostFixture.h"
#include "ImagemNaFalha.h"
#include "PastaArquivos.h"
#include "dda/ImportacaoDDA.h"
#include "dda/U_IntegracaoDDA.h"
#include "ui/QtDialogs.h"

namespace kavri::test::dda {
namespace {

// "2026-12-15" as the layouts write it.
std::string AnoMesDia(const std::string& iso) { return iso.substr(0, 4) + iso.substr(5, 2) + iso.substr(8, 2); }
// Reorders an ISO date into day, month, year for the CNAB 240 header and segments: "2026-03-20"
// becomes "20032026", while AnoMesDia above gives "20260320" for the CNAB 500 records.
std::string DiaMesAno(const std::string& iso) { return iso.substr(8, 2) + iso.substr(5, 2) + iso.substr(0, 4); }

// One slip of the sample files; centavos is the amount in cents, so 125000 is 1250.00, the value
// that Titulo gives title 2 in the import test.
struct Boleto {
    std::string cnpj, nome, vencimento;  // vencimento ISO or empty
    std::int64_t centavos;
};
// The slips every layout's sample carries: by own root, undated by root, a title of another company, no supplier.
const std::vector<Boleto>& Boletos() {
    // Built once and shared by every layout builder; the order is the order of the stored items,
    // which the import test checks as "103:2,101:3,104:-,-:-".
    static const std::vector<Boleto> b = {{"44555666000143", "PAPELARIA CENTRAL SA", "2026-03-20", 125000},
                                          {"44555666000224", "PAPELARIA SEM DATA", "", 83040},
                                          {"77888999000104", "Transportes Rápidos", "2026-03-20", 9900},
                                          {"12121212000112", "SEM FORNECEDOR", "2026-03-20", 5000}};
    return b;
}

// Builds a CNAB 500 file dated dataArquivo: the header, then one detail per slip in Boletos()
// order, then the trailer; an empty due date is written as eight zeros.
std::string Arquivo500Completo(const std::string& dataArquivo) {
    Cabecalho500 c;
    c.dataArquivo = AnoMesDia(dataArquivo);
    std::vector<std::string> linhas{c.Linha()};
    for (const Boleto& b : Boletos()) {
        Detalhe500 d;
        d.cnpj = b.cnpj;
        d.nome = Cp1252(b.nome);
        d.vencimento = b.vencimento.empty() ? "00000000" : AnoMesDia(b.vencimento);
        // The document value and the payment value are both the slip's cents, so a file carries no
        // discount or interest between them.
        d.valorDoc = d.valorPagamento = b.centavos;
        linhas.push_back(d.Linha());
    }
    linhas.push_back(Trailer500());
    return Arquivo(linhas);
}

// Builds a CNAB 240 file: the template flag picks "033" (Santander) or "237" (Bradesco) for the
// file header, which the bank check of AFileOfAnotherBankIsRefusedThroughImportar reads.
template <bool Santander>
std::string Arquivo240Completo(const std::string& dataArquivo) {
    Cabecalho240 c;
    c.banco = Santander ? "033" : "237";
    c.dataArquivo = DiaMesAno(dataArquivo);
    // File header and lot header come first; each slip then adds a G and an H segment, and the lot
    // and file trailers close the file.
    std::vector<std::string> linhas{c.Linha(), LoteCabecalho240()};
    for (const Boleto& b : Boletos()) {
        SegmentoG g;
        g.cnpj = b.cnpj;
        g.nome = Cp1252(b.nome);
        g.vencimento = b.vencimento.empty() ? "00000000" : DiaMesAno(b.vencimento);
        g.valor = b.centavos;
        // The bar code carries the slip's cents, so every G segment's bar code agrees with its own
        // value field.
        g.codigoBarras = CodigoBarras(Santander ? "033" : "341", 1000, b.centavos, "0000000000000000000000000");
        linhas.push_back(g.Linha());
        linhas.push_back(SegmentoH{}.Linha());
    }
    linhas.push_back(LoteTrailer240());
    linhas.push_back(Trailer240());
    return Arquivo(linhas);
}

// A CNAB 500 file built from default records only, for tests where only the refusal or the layout
// dispatch matters, not the contents.
std::string Arquivo500Simples() { return Arquivo({Cabecalho500{}.Linha(), Detalhe500{}.Linha(), Trailer500()}); }

// Opens TF_IntegracaoDDA against the live server, seeds rows with raw SQL and feeds answers to the
// scripted dialogs_; every test starts from one parameter row, Bradesco with CNAB240.
class Janela : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The one parameter row: 'BR' for the bank and 'CNAB240' for the layout; tests change
        // these columns with UPDATE and then hide and show the window, or reopen Q_ParametrosDDA,
        // so that the window reads them again.
        Exec("INSERT INTO kavri_fin.parametro_eletronico_dda VALUES (1, 1, 'BR', 'CNAB240', 0, 5, NULL, NULL)");
    }
    void TearDown() override {
        // The window is destroyed before the fixture's own teardown runs, never after it.
        janela_.reset();
        HostFixture::TearDown();
    }

    void Exec(const std::string& sql) { hostExec(sql); }
    std::string Valor(const std::string& sql) { return hostValue(sql); }
    // The server's date plus dias, as ISO text, so that the seeded dates agree with the period the
    // window sets from the same server; Hoje(-1) is yesterday.
    std::string Hoje(int dias = 0) { return Valor("SELECT (kavri.sysdate()::date + " + std::to_string(dias) + ")::text"); }

    // Replaces any window left by an earlier call, destroying it, and shows the new one; the
    // window lists as it is shown.
    TF_IntegracaoDDA& Abre() {
        janela_ = std::make_unique<TF_IntegracaoDDA>();
        janela_->show();
        return *janela_;
    }
    // Reads the displayed text of a model row; model rows count from 0 while
    // Q_IntegracaoDDA.RecNo() counts from 1, which is why the tests pass RecNo() - 1.
    QString Celula(int linha, const QString& campo) {
        ui::GridControl* g = janela_->cxGridDDA;
        return g->Model()->index(linha, g->ColumnByField(campo)).data().toString();
    }
    int Linhas() { return janela_->cxGridDDA->Model()->rowCount(); }
    // A file record of bank 237 (or another) with n slips, written straight into the tables.
    std::string ArquivoImportado(int empresa, const std::string& dataArquivo, int banco = 237) {
        return Valor("INSERT INTO kavri_fin.importacao_dda (id_importacao_dda, codigo_empresa, codigo_banco,"
                     " numero_retorno_banco, data_importacao, data_arquivo) VALUES"
                     " (nextval('kavri_fin.sq_importacao_dda'), " + std::to_string(empresa) + ", " +
                     std::to_string(banco) + ", 1, kavri.sysdate(), '" + dataArquivo + "') RETURNING id_importacao_dda");
    }
    // Adds n items named 'ITEM 1' to 'ITEM n', each worth 10.50; vencimento and titulo are pasted
    // as SQL expressions, so "NULL" and "kavri.sysdate()::date - 1" both work.
    void Itens(const std::string& arquivo, int n, const std::string& vencimento, const std::string& titulo = "NULL",
               const std::string& modalidade = "31") {
        Exec("INSERT INTO kavri_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, nome_fornecedor,"
             " data_vencimento, valor_doc, modalidade_pagamento, sequencial_titulo_pagar)"
             " SELECT nextval('kavri_fin.sq_importacao_dda_item'), " + arquivo + ", 'ITEM ' || g, " + vencimento +
             ", 10.50, '" + modalidade + "', " + titulo + " FROM generate_series(1, " + std::to_string(n) + ") g");
    }
    // Inserts a payable title whose number is 'T' and the key (10 gives 'T10'); empresaLocal fills
    // both the company and the local company columns.
    void Titulo(int chave, const std::string& valor, int fornecedor = 101, const std::string& vencimentoOriginal = "2026-03-20",
                const std::string& vencimento = "2026-03-20", int empresaLocal = 1) {
        Exec("INSERT INTO kavri_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
             " codigo_fornecedor, numero_titulo, data_vencimento_original, data_vencimento, valor) VALUES (" +
             std::to_string(chave) + ", " + std::to_string(empresaLocal) + ", " + std::to_string(empresaLocal) + ", " +
             std::to_string(fornecedor) + ", 'T" + std::to_string(chave) + "', '" + vencimentoOriginal + "', '" +
             vencimento + "', " + valor + ")");
    }
    // Slips of one file of today, keyed 1, 2, ... in order: each its name and title ("NULL": none).
    void ItensNomeados(const std::vector<std::pair<std::string, std::string>>& itens) {
        // The items receive no due date, so the vencidos filter never hides them.
        const std::string a = ArquivoImportado(1, Hoje());
        std::string valores;
        for (std::size_t i = 0; i < itens.size(); ++i)
            valores += std::string(i ? ", " : "") + "(" + std::to_string(i + 1) + ", " + a + ", '" + itens[i].first +
                       "', 10.50, '31', " + itens[i].second + ")";
        // One multi-row insert, so the keys follow the vector's order: ITEM 1 is 1, ITEM 2 is 2,
        // and so on.
        Exec("INSERT INTO kavri_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, nome_fornecedor,"
             " valor_doc, modalidade_pagamento, sequencial_titulo_pagar) VALUES " + valores);
    }
    // The window open at the given size and active, as the clerk has it.
    TF_IntegracaoDDA& AbreAtiva(int largura, int altura) {
        TF_IntegracaoDDA& j = Abre();
        j.resize(largura, altura);
        // Makes the window the active one, as the clerk's would be, before the tests send clicks
        // and keys to the grid.
        QApplication::setActiveWindow(&j);
        return j;
    }
    // Writes the bytes to retorno.ret in the test folder, queues that path as the answer to the
    // file dialog and presses "&Importar", which is b_imprime.
    void Importa(const std::string& bytes) {
        dialogs_.answerFile(QString::fromStdString(pasta_.Grava("retorno.ret", bytes)));
        janela_->b_imprime->click();
    }

    // The folder that receives the files to import.
    PastaArquivos pasta_;
    std::unique_ptr<TF_IntegracaoDDA> janela_;
};

TEST_F(Janela, OpensWithTheParametersCompanyAndPeriod) {
    // Opening needs no rows; everything below comes from the parameter row, the user's companies
    // and the server's date.
    TF_IntegracaoDDA& j = Abre();
    EXPECT_EQ(j.windowTitle(), "Integração DDA - Bradesco");
    EXPECT_EQ(j.lbl_Layout->text(), "CNAB240");
    EXPECT_EQ(j.Cmb_Empresa->currentText(), "( 01) Comércio Exemplo Ltda");
    // "TODAS" plus the user's two companies; company 3 is not offered, matching the listing test.
    EXPECT_EQ(j.Cmb_Empresa->count(), 3);
    EXPECT_EQ(j.Cmb_Empresa->itemText(0), "( 00) TODAS");
    // The period runs from yesterday to today by the server's clock.
    EXPECT_EQ(j.AdtFinalInstrucao->Date().toString(Qt::ISODate).toStdString(), Hoje());
    EXPECT_EQ(j.AdtInicialInstrucao->Date().toString(Qt::ISODate).toStdString(), Hoje(-1));
    EXPECT_TRUE(j.chkVencidos->isChecked());
    EXPECT_TRUE(j.Q_IntegracaoDDA.Active());
    // The commands that act on a row stay disabled while the list is empty.
    EXPECT_FALSE(j.b_detalhe->isEnabled()) << "an empty list";
    EXPECT_FALSE(j.btnVincular->isEnabled());
    EXPECT_EQ(j.b_detalhe->text(), "&Título");
    EXPECT_EQ(j.b_imprime->text(), "&Importar");
    EXPECT_EQ(j.b_imprime->toolTip(), "Importar Arquivo DDA");
    EXPECT_EQ(j.btnVincular->text(), "&Vincular Títulos");
    EXPECT_EQ(j.b_SelecionarTodosEtqOV->toolTip(), "Marcar todas");
    EXPECT_EQ(j.b_InverterSelecaoEtqOV->toolTip(), "Inverter");
    QStringList menu;
    for (QAction* a : j.PopupMenu3->actions()) menu << a->text();
    EXPECT_EQ(menu, (QStringList{"&Localizar", "&Título", "&Importar", "&Sair"}));
    // Opening raises no dialog at all.
    EXPECT_TRUE(dialogs_.asks().isEmpty());
}

TEST_F(Janela, ListsByFileDateDueDateCompanyAndBank) {
    // Seeds a spread of files and items so that each filter in turn admits or drops a known number
    // of rows.
    const std::string hoje = ArquivoImportado(1, Hoje());
    Itens(hoje, 1, "kavri.sysdate()::date - 1");      // due yesterday
    Itens(hoje, 1, "kavri.sysdate()::date");          // due today
    Itens(hoje, 1, "NULL");                           // no due date
    Itens(ArquivoImportado(1, Hoje(-7)), 1, "NULL");            // a file of last week
    Itens(ArquivoImportado(2, Hoje()), 2, "NULL");              // company 2
    Itens(ArquivoImportado(3, Hoje()), 4, "NULL");              // a company the user may not see
    Itens(ArquivoImportado(1, Hoje(), 33), 8, "NULL");          // Santander
    TF_IntegracaoDDA& j = Abre();
    // With the defaults (company 1, period from yesterday to today, vencidos ticked, bank 237) the
    // three items of today's company 1 file are listed.
    EXPECT_EQ(Linhas(), 3);
    EXPECT_TRUE(j.b_detalhe->isEnabled());
    // Unticking vencidos and listing again hides only the item due yesterday.
    j.chkVencidos->setChecked(false);
    j.B_Localiza->click();
    EXPECT_EQ(Linhas(), 2) << "due yesterday hidden, due today and undated shown";
    j.chkVencidos->setChecked(true);
    j.Cmb_Empresa->SetKeyValue(db::Value(std::int64_t{0}));
    ASSERT_EQ(j.Cmb_Empresa->currentText(), "( 00) TODAS");
    j.B_Localiza->click();
    // TODAS adds company 2's two items to the three, giving 5, with company 3 never listed.
    EXPECT_EQ(Linhas(), 5) << "companies 1 and 2, not 3";
    j.AdtInicialInstrucao->SetDate(j.AdtInicialInstrucao->Date().addDays(-7));
    j.B_Localiza->click();
    // Moving the start back seven days brings in last week's file: 6.
    EXPECT_EQ(Linhas(), 6);
    // Switching the bank to Santander, then hiding and showing, makes the listing take the bank 33
    // file of eight items.
    Exec("UPDATE kavri_fin.parametro_eletronico_dda SET tipo_banco = 'SA'");
    j.hide();
    j.show();
    EXPECT_EQ(j.windowTitle(), "Integração DDA - Santander");
    EXPECT_EQ(Linhas(), 8) << "the show step resets company and period";
}

TEST_F(Janela, ColumnsFooterAndModalityTexts) {
    Titulo(10, "1250.00");
    // Title 10 gets two modality rows, 1250.00 and 100, which double the item linked to it.
    Exec("INSERT INTO kavri_fin.titulo_pagar_modalidade VALUES (1, 10, 'PAGFOR 31', 1250.00), (2, 10, 'PAGFOR 30', 100)");
    const std::string a = ArquivoImportado(1, Hoje());
    Exec("INSERT INTO kavri_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, agencia_fornecedor,"
         " digito_agencia_fornecedor, numero_conta_fornecedor, digito_conta_fornecedor, valor_doc, modalidade_pagamento,"
         " sequencial_titulo_pagar) VALUES (1, " + a + ", '1234', '5', 998877, NULL, 1250.00, '30', 10),"
         " (2, " + a + ", NULL, NULL, NULL, NULL, 1000000.5, '08', NULL)");
    TF_IntegracaoDDA& j = Abre();
    // Item 1 is listed once per modality row and item 2 once, giving 3 rows.
    ASSERT_EQ(Linhas(), 3) << "the title's two modality rows show the item twice";
    j.Q_IntegracaoDDA.Locate("ID_IMPORTACAO_DDA_ITEM", {db::Value(std::int64_t{1})});
    const int r = j.Q_IntegracaoDDA.RecNo() - 1;
    // The agency and its digit are joined with a hyphen; the account digit is NULL, so the account
    // shows alone.
    EXPECT_EQ(Celula(r, "AGENCIA_FORNECEDOR"), "1234-5");
    EXPECT_EQ(Celula(r, "CONTA_FORNECEDOR"), "998877");
    EXPECT_EQ(Celula(r, "MODALIDADE_PAGAMENTO"), "Liquidação de Títulos do Próprio Banco");
    EXPECT_EQ(Celula(r, "VALOR_ABERTO_TIT"), "1.250,00");
    // The footer adds every listed row, the doubled item included: 1250 + 1250 + 1000000.50 =
    // 1002500.50, shown with dots for thousands and a comma for cents.
    EXPECT_EQ(j.cxGridDDA->FooterText(j.cxGridDDA->ColumnByField("VALOR_DOC")), "1.002.500,50");
    // The modality footer adds 1250.00 + 100 = 1350.00.
    EXPECT_EQ(j.cxGridDDA->FooterText(j.cxGridDDA->ColumnByField("VALOR_MODALIDADE")), "1.350,00");
    j.Q_IntegracaoDDA.Locate("ID_IMPORTACAO_DDA_ITEM", {db::Value(std::int64_t{2})});
    // Modality '08' reads "TED" under the CNAB240 layout.
    EXPECT_EQ(Celula(j.Q_IntegracaoDDA.RecNo() - 1, "MODALIDADE_PAGAMENTO"), "TED");
    EXPECT_EQ(j.Q_IntegracaoDDA.FieldByName("VALOR_DOC").DisplayFormat, "##,###,##0.00");

    // Under CNAB500 the same code '30' reads with another text, so the modality text depends on
    // the layout.
    Exec("UPDATE kavri_fin.parametro_eletronico_dda SET layout = 'CNAB500'");
    j.hide();
    j.show();
    j.Q_IntegracaoDDA.Locate("ID_IMPORTACAO_DDA_ITEM", {db::Value(std::int64_t{1})});
    EXPECT_EQ(Celula(j.Q_IntegracaoDDA.RecNo() - 1, "MODALIDADE_PAGAMENTO"), "Rastreamento de Titulos (DDA)");
}

TEST_F(Janela, AnEmptyParameterTable) {
    // With no parameter row the title and layout are blank, yet the 237 files of today are still
    // listed.
    Exec("DELETE FROM kavri_fin.parametro_eletronico_dda");
    Itens(ArquivoImportado(1, Hoje()), 2, "NULL");
    TF_IntegracaoDDA& j = Abre();
    EXPECT_EQ(j.windowTitle(), "Integração DDA - ");
    EXPECT_EQ(j.lbl_Layout->text(), "");
    EXPECT_EQ(Linhas(), 2) << "Bradesco files";
    // The import is refused with the generic message and stores nothing: only the file record
    // seeded above remains.
    Importa(Arquivo500Simples());
    EXPECT_EQ(dialogs_.messageTexts(),
              QStringList{"Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!"});
    EXPECT_EQ(Valor("SELECT count(*) FROM kavri_fin.importacao_dda"), "1");
}

TEST_F(Janela, TheImportCommandsRefusalsAndDispatch) {
    TF_IntegracaoDDA& j = Abre();
    // Cancel does nothing; a blank name and a missing file are refused.
    j.b_imprime->click();
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
    EXPECT_EQ(dialogs_.lastAsk().caption, "Selecione o arquivo a ser importado");
    EXPECT_EQ(dialogs_.lastAsk().text, "Arquivos Texto (*.ret)|*.ret|Arquivos Texto (*.txt)|*.txt|Arquivos OFX (*.ofx)|*.ofx|Todos (*.*)|*.*");
    // A name of blanks counts as no file; the next click names a path that does not exist.
    dialogs_.answerFile("   ");
    j.b_imprime->click();
    dialogs_.answerFile(QDir::tempPath() + "/nao_existe_kavri.ret");
    j.b_imprime->click();
    EXPECT_EQ(dialogs_.messageTexts(),
              (QStringList{"É necessário informar um arquivo para ser importado !", "Arquivo Inexistente !"}));

    struct Caso {
        const char* tipo;
        const char* layout;
        const char* mensagem;
    };
    // Each bank and layout pair without an importer has its own message: Bradesco and Santander
    // are named, while any other code, lower-case 'br' included, gets the generic one.
    for (const Caso& c : {Caso{"BR", "CNAB400", "Layout Não Disponivel para o Bradesco! Por favor, verifique!"},
                          Caso{"SA", "CNAB500", "Layout Não Disponivel para o Banco Santander! Por favor, verifique!"},
                          Caso{"BB", "CNAB240", "Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!"},
                          Caso{"br", "CNAB240", "Layout Não Disponivel para este Banco Financeiro! Por favor, verifique!"}}) {
        Exec(std::string("UPDATE kavri_fin.parametro_eletronico_dda SET tipo_banco = '") + c.tipo + "', layout = '" +
             c.layout + "'");
        // Hiding and showing makes the window read the changed parameter row.
        j.hide();
        j.show();
        // Clearing the dialogs first leaves only this import's message to compare.
        dialogs_.clear();
        Importa(Arquivo500Simples());
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{QString::fromUtf8(c.mensagem)}) << c.tipo << c.layout;
    }
    // None of the refusals stored a file record.
    EXPECT_EQ(Valor("SELECT count(*) FROM kavri_fin.importacao_dda"), "0");
}

TEST_F(Janela, ARefusedImportKeepsTheListALayoutErrorListsAgain) {
    TF_IntegracaoDDA& j = Abre();
    ASSERT_EQ(Linhas(), 0);
    // The item is inserted after the window listed, so it shows only if the window lists again.
    Itens(ArquivoImportado(1, Hoje()), 1, "NULL");  // not listed until the list is read again
    Cabecalho240 desconhecida;
    desconhecida.cnpj = "99999999000199";
    Importa(Arquivo({desconhecida.Linha(), Trailer240()}));
    // A header CNPJ that matches no company is refused, and the list is not read again: still 0
    // rows.
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{kavri::dda::kCnpjDesconhecido});
    EXPECT_EQ(Linhas(), 0);
    Exec("UPDATE kavri_fin.parametro_eletronico_dda SET layout = 'CNAB400'");
    // Reopens the parameter query without hiding and showing, so the window does not list again on
    // its own and the layout becomes CNAB400.
    j.Q_ParametrosDDA.Close();
    j.Q_ParametrosDDA.Open();
    // A file under the CNAB400 layout ends in a layout error, after which the window lists again
    // and the item inserted earlier shows.
    Importa(Arquivo500Simples());
    EXPECT_EQ(Linhas(), 1);
}

// One layout to import: the bank and layout written to the parameter row, the builder of its
// sample file, and the bank code the file record should store.
struct Leiaute {
    const char* tipo;
    const char* layout;
    std::string (*arquivo)(const std::string& dataArquivo);
    int banco;
};

TEST_F(Janela, ImportsEachLayoutThroughImportar) {
    // Titles: 1 for 101 (own root), 2 for 103 (head-office root, earlier due date), 3 without due date match.
    Titulo(1, "1250.00", 102, "2026-03-20", "2026-03-25");
    Titulo(2, "1250.00", 103, "2026-03-20", "2026-03-21");
    Titulo(3, "830.40", 101, "2026-06-01", "2026-06-01");
    Titulo(4, "99.00", 104, "2026-03-20", "2026-03-20", 2);
    // Each entry ends with the bank code the file record must store, written without leading
    // zeros, so Santander's "033" is kept as 33.
    const std::vector<Leiaute> leiautes = {
        {"BR", "CNAB500", &Arquivo500Completo, 237},
        {"BR", "CNAB240", &Arquivo240Completo<false>, 237},
        {"SA", "CNAB240", &Arquivo240Completo<true>, 33},
    };
    for (const Leiaute& l : leiautes) {
        SCOPED_TRACE(std::string(l.tipo) + l.layout);
        // Clears the previous round's import, so each round finds exactly one file record and four
        // items.
        Exec(std::string("DELETE FROM kavri_fin.importacao_dda_item; DELETE FROM kavri_fin.importacao_dda;"
                         "UPDATE kavri_fin.parametro_eletronico_dda SET tipo_banco = '") +
             l.tipo + "', layout = '" + l.layout + "'");
        // A new window for each round, so it reads the parameter row just updated.
        Abre();
        dialogs_.clear();
        Importa(l.arquivo(Hoje()));
        // A completed import gives one message and lists again, so the four slips show.
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{kavri::dda::kImportacaoConcluida});
        ASSERT_EQ(Linhas(), 4) << "listed again after the import";
        EXPECT_EQ(Valor("SELECT codigo_banco FROM kavri_fin.importacao_dda"), std::to_string(l.banco));
        // Per slip in Boletos() order, the supplier and the title linked to it: the first to 103
        // and title 2, the undated 830.40 slip to 101 and title 3, the third to 104 with no title
        // because title 4 is in company 2, and the last to neither.
        EXPECT_EQ(Valor("SELECT string_agg(coalesce(codigo_fornecedor::text, '-') || ':' ||"
                        " coalesce(sequencial_titulo_pagar::text, '-'), ',' ORDER BY id_importacao_dda_item)"
                        " FROM kavri_fin.importacao_dda_item"),
                  "103:2,101:3,104:-,-:-");
        // Row order is the database's: find each slip by its name.
        for (int r = 0; r < Linhas(); ++r) {
            const QString nome = Celula(r, "NOME_FORNECEDOR");
            if (nome == u"PAPELARIA CENTRAL SA") {
                // The slip of own root is listed with title 2.
                EXPECT_EQ(Celula(r, "CHAVE_TIT"), "2");
            } else if (nome == u"PAPELARIA SEM DATA") {
                // The undated slip shows the supplier's registered name, not the name written in
                // the file.
                EXPECT_EQ(Celula(r, "RAZAO_FORNECEDOR_TIT"), "Papelaria Central S.A.");
            } else if (nome == u"Transportes Rápidos") {
                EXPECT_EQ(Celula(r, "CHAVE_TIT"), "") << "title in company 2 only";
            }
        }
    }
}

// A CNAB 240 header opens with the bank that wrote the file: under another
// bank's layout the file is refused before anything is stored.
TEST_F(Janela, AFileOfAnotherBankIsRefusedThroughImportar) {
    // Builds a minimal CNAB 240 file, with one blank G segment, for any bank code, including one
    // that none of the two layout builders makes.
    const auto doBanco = [this](const char* banco) {
        Cabecalho240 c;
        c.banco = banco;
        c.dataArquivo = DiaMesAno(Hoje());
        return Arquivo({c.Linha(), LoteCabecalho240(), SegmentoG{}.Linha(), LoteTrailer240(), Trailer240()});
    };
    struct Caso {
        const char* tipo;
        std::function<std::string()> arquivo;
        const char* mensagem;
    };
    // Each case crosses the configured bank with a file of another: the two named banks are
    // swapped, and "341" has no name in the message; every message ends with a blank.
    const std::vector<Caso> casos = {
        {"BR", [this] { return Arquivo240Completo<true>(Hoje()); },
         "O banco do arquivo selecionado (033 - Santander) não é o banco do layout configurado (237 - Bradesco)! "
         "Por favor, verifique! "},
        {"SA", [this] { return Arquivo240Completo<false>(Hoje()); },
         "O banco do arquivo selecionado (237 - Bradesco) não é o banco do layout configurado (033 - Santander)! "
         "Por favor, verifique! "},
        {"BR", [&] { return doBanco("341"); },
         "O banco do arquivo selecionado (341) não é o banco do layout configurado (237 - Bradesco)! "
         "Por favor, verifique! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Exec(std::string("UPDATE kavri_fin.parametro_eletronico_dda SET tipo_banco = '") + c.tipo + "'");
        // A new window per case, so the changed bank is read.
        Abre();
        dialogs_.clear();
        Importa(c.arquivo());
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{QString::fromUtf8(c.mensagem)});
        // The warning kind is checked only when the refusal went through a recorded question.
        if (!dialogs_.asks().isEmpty()) {
            EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Warning);
        }
        // Refused before storing anything: no file record and no item, shown as "0/0".
        EXPECT_EQ(Valor("SELECT (SELECT count(*) FROM kavri_fin.importacao_dda) || '/' ||"
                        " (SELECT count(*) FROM kavri_fin.importacao_dda_item)"),
                  "0/0");
    }
}

TEST_F(Janela, BulkTicksUpToOneThousandRows) {
    const std::string a = ArquivoImportado(1, Hoje());
    // Exactly 1000 rows, the largest list the bulk buttons accept.
    Itens(a, 1000, "NULL");
    TF_IntegracaoDDA& j = Abre();
    ASSERT_EQ(Linhas(), 1000);
    // Marking all at exactly 1000 raises no message.
    j.b_SelecionarTodosEtqOV->click();
    EXPECT_TRUE(dialogs_.messageTexts().isEmpty());
    int marcados = 0;
    // Walks the whole query, since ticks are stored in ATUALIZADO and the grid shows only a part
    // of the list.
    for (j.Q_IntegracaoDDA.First(); !j.Q_IntegracaoDDA.Eof(); j.Q_IntegracaoDDA.Next())
        marcados += j.Q_IntegracaoDDA.FieldByName("ATUALIZADO").AsInteger() == 1;
    EXPECT_EQ(marcados, 1000);
    // The tick column shows no text; its state comes through the check-state role instead.
    EXPECT_EQ(Celula(0, "ATUALIZADO"), "");
    EXPECT_EQ(j.cxGridDDA->Model()->index(0, j.cxGridDDA->ColumnByField("ATUALIZADO")).data(Qt::CheckStateRole).toInt(),
              Qt::Checked);
    // Inverting after marking all leaves every row unticked; the last row stands for the rest.
    j.b_InverterSelecaoEtqOV->click();
    j.Q_IntegracaoDDA.Last();
    EXPECT_EQ(j.Q_IntegracaoDDA.FieldByName("ATUALIZADO").AsInteger(), 0);

    // One more item makes 1001 rows, over the limit.
    Itens(a, 1, "NULL");
    j.B_Localiza->click();
    ASSERT_EQ(Linhas(), 1001);
    struct Caso {
        QToolButton* botao;
        const char* mensagem;
    };
    // Each bulk button refuses with its own message, as an error, and leaves no update pending.
    for (const Caso& c : {Caso{j.b_SelecionarTodosEtqOV, "Só é permitido Marcar Todos se tiver listado até 1000 registros. Por favor, verifique os filtros! "},
                          Caso{j.b_DesmarcarTodosEtqOv, "Só é permitido Desmarcar Todos se tiver listado até 1000 registros. Por favor, verifique os filtros! "},
                          Caso{j.b_InverterSelecaoEtqOV, "Só é permitido Inverter Seleção se tiver listado até 1000 registros. Por favor, verifique os filtros! "}}) {
        dialogs_.clear();
        c.botao->click();
        EXPECT_EQ(dialogs_.messageTexts(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Error);
        EXPECT_FALSE(j.Q_IntegracaoDDA.UpdatesPending());
    }
}

TEST_F(Janela, InvertFlipsAnItemShownInTwoAdjacentRowsOnce) {
    Titulo(10, "10.50");
    // Two modality rows for title 10 make the single item linked to it show as two adjacent rows.
    Exec("INSERT INTO kavri_fin.titulo_pagar_modalidade VALUES (901, 10, 'A', 1), (902, 10, 'B', 2)");
    Itens(ArquivoImportado(1, Hoje()), 1, "NULL", "10");
    TF_IntegracaoDDA& j = Abre();
    ASSERT_EQ(Linhas(), 2);
    // The posts, counted as they reach the window's own after-post step, and the title updates they made.
    int posts = 0;
    // Keeps the window's own handler and calls it after counting, so posting behaves as it did
    // before the wrapper.
    const auto depoisDoPost = j.Q_IntegracaoDDA.AfterPost;
    j.Q_IntegracaoDDA.AfterPost = [&](db::Query& q) {
        ++posts;
        depoisDoPost(q);
    };
    const auto chamadas = [&] {
        // The routines the item updates called, in call order, joined by commas; an empty text
        // when none were called.
        return Valor("SELECT coalesce(string_agg(rotina, ',' ORDER BY id_chamada), '') FROM pkg_importacao_dda_item.chamada");
    };
    j.b_InverterSelecaoEtqOV->click();
    // Invert posts the item once, not once per row, and so calls the update routine once.
    EXPECT_EQ(posts, 1) << "one post for the item shown twice";
    EXPECT_EQ(chamadas(), "atualiza_titulo_dda");
    j.Q_IntegracaoDDA.First();
    // Seen from both rows, the item stays ticked, not flipped back by its second row.
    EXPECT_EQ(j.Q_IntegracaoDDA.FieldByName("ATUALIZADO").AsInteger(), 1) << "flipped once, not back";
    // "Desmarcar todas" sets and posts the first record of the key once per row shown.
    posts = 0;
    j.b_DesmarcarTodosEtqOv->click();
    // Unmarking all posts once per row shown, and each post calls the undo routine, adding two
    // calls to the earlier one.
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(chamadas(), "atualiza_titulo_dda,desfazer_titulo_dda,desfazer_titulo_dda");
    j.Q_IntegracaoDDA.First();
    EXPECT_EQ(j.Q_IntegracaoDDA.FieldByName("ATUALIZADO").AsInteger(), 0);
}

TEST_F(Janela, TitleWithoutKeyAndExportOfAnEmptyList) {
    TF_IntegracaoDDA& j = Abre();
    // Exporting an empty list raises no dialog.
    j.btnExportaExcel->click();
    EXPECT_TRUE(dialogs_.asks().isEmpty());
    Itens(ArquivoImportado(1, Hoje()), 1, "NULL");
    j.B_Localiza->click();
    // An item with no title cannot open one: the refusal comes as an error.
    j.b_detalhe->click();
    EXPECT_EQ(dialogs_.messageTexts(), QStringList{"Título não identificado! Por favor, verifique!"});
    EXPECT_EQ(dialogs_.lastAsk().messageKind, ui::MessageKind::Error);
}

TEST_F(Janela, RendersItsControlsAndBands) {
    Titulo(10, "1250.00");
    Exec("INSERT INTO kavri_fin.titulo_pagar_modalidade VALUES (1, 10, 'PAGFOR', 1250.00)");
    const std::string a = ArquivoImportado(1, Hoje());
    // Two items: one linked to title 10 and already ticked, one with neither title nor due date,
    // so that both kinds of row are drawn.
    Exec("INSERT INTO kavri_fin.importacao_dda_item (id_importacao_dda_item, id_importacao_dda, cnpj_fornecedor,"
         " nome_fornecedor, codigo_banco_fornecedor, agencia_fornecedor, digito_agencia_fornecedor, data_vencimento,"
         " valor_doc, valor_pagamento, modalidade_pagamento, sequencial_titulo_pagar, atualizado) VALUES"
         " (1, " + a + ", '44555666000143', 'PAPELARIA CENTRAL SA', 237, '01234', '5', kavri.sysdate()::date + 5, 1250, 1250, '30', 10, 1),"
         " (2, " + a + ", '77888999000104', 'Transportes Rápidos', 341, '4321', NULL, NULL, 99.9, 99.9, '31', NULL, NULL)");
    TF_IntegracaoDDA& j = Abre();
    // Wide enough for the left bands, while the right bands still need the horizontal scroll.
    j.resize(1400, 500);
    // The band captions take their colours, at the left and, scrolled, at the right.
    const auto temCor = [](const QImage& imagem, const QColor& cor) {
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                if (imagem.pixelColor(x, y) == cor) return true;
        return false;
    };
    const QImage esquerda = j.grab().toImage();
    const ImagemNaFalha imagemEsquerda(QStringLiteral("kavri_integracao_dda"), esquerda);
    EXPECT_TRUE(temCor(esquerda, QColor(0xDB, 0xDB, 0xB7)));
    // Scrolls to the right end so the last bands come into view before the second grab.
    j.cxGridDDA->View()->horizontalScrollBar()->setValue(j.cxGridDDA->View()->horizontalScrollBar()->maximum());
    const QImage direita = j.grab().toImage();
    const ImagemNaFalha imagemDireita(QStringLiteral("kavri_integracao_dda_direita"), direita);
    EXPECT_TRUE(temCor(direita, QColor(0xB4, 0xD9, 0xFE)));
}

// "&Vincular Títulos" over a Santander list: navy while there are slips to link; disabled on an empty list, its
// caption in the desktop's disabled text colour, no navy left.
TEST_F(Janela, VincularLooksDisabledOnAnEmptyListAndNavyOverSlips) {
    // Santander, where the "&Vincular Títulos" button is drawn in navy.
    Exec("UPDATE kavri_fin.parametro_eletronico_dda SET tipo_banco = 'SA'");
    const QColor marinho(0x00, 0x00, 0x80);
    // The caption's darkest pixel, and whether any pixel leans to blue (navy drawn, however smoothed).
    const auto legenda = [](const QImage& imagem, QColor& escura, bool& azulada) {
        int menor = INT_MAX;
        azulada = false;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                const QColor c = imagem.pixelColor(x, y);
                if (c.blue() - std::max(c.red(), c.green()) > 40) azulada = true;
                if (const int soma = c.red() + c.green() + c.blue(); soma < menor) {
                    menor = soma;
                    escura = c;
                }
            }
    };
    TF_IntegracaoDDA& j = Abre();
    ASSERT_EQ(Linhas(), 0);
    ASSERT_FALSE(j.btnVincular->isEnabled());
    const QImage vazia = j.btnVincular->grab().toImage();
    const ImagemNaFalha imagemVazia(QStringLiteral("kavri_dda_vincular_desabilitado"), vazia);
    QColor escura;
    // Starts as true, so the check below passes only if legenda really clears the flag.
    bool azulada = true;
    legenda(vazia, escura, azulada);
    EXPECT_FALSE(azulada) << "no navy on the disabled caption";
    // The darkest pixel of the disabled caption is the palette's disabled button text colour.
    EXPECT_EQ(escura.name(), QApplication::palette(j.btnVincular).color(QPalette::Disabled, QPalette::ButtonText).name());

    // Bank 33 items, which the Santander list shows; listing again enables the button.
    Itens(ArquivoImportado(1, Hoje(), 33), 2, "NULL");
    j.B_Localiza->click();
    ASSERT_EQ(Linhas(), 2);
    ASSERT_TRUE(j.btnVincular->isEnabled());
    const QImage cheia = j.btnVincular->grab().toImage();
    const ImagemNaFalha imagemCheia(QStringLiteral("kavri_dda_vincular_habilitado"), cheia);
    legenda(cheia, escura, azulada);
    EXPECT_TRUE(azulada);
    // With slips listed, the darkest pixel is exact navy and the caption is bold.
    EXPECT_EQ(escura.name(), marinho.name());
    EXPECT_TRUE(j.btnVincular->font().bold());
}

TEST_F(Janela, TheGridKeepsTheClerksColumnAndSlipAcrossATickAndARelist) {
    for (int chave : {10, 11, 12}) Titulo(chave, "10.50");
    ItensNomeados({{"ITEM 1", "10"}, {"ITEM 2", "11"}, {"ITEM 3", "12"}});
    TF_IntegracaoDDA& j = AbreAtiva(1400, 500);
    ASSERT_EQ(Linhas(), 3);
    ui::QueryTableView* view = j.cxGridDDA->View();
    // The key of the query's current record, which the grid's current row should follow.
    const auto chaveAtual = [&] { return j.Q_IntegracaoDDA.FieldByName("ID_IMPORTACAO_DDA_ITEM").AsString(); };
    // Scrolls the cell into view first, since visualRect is only valid on screen, then clicks at
    // the point that ponto picks within the cell.
    const auto clica = [&](int linha, const char* campo, QPoint (*ponto)(const QRect&)) {
        const QModelIndex celula = j.cxGridDDA->Model()->index(linha, j.cxGridDDA->ColumnByField(campo));
        view->scrollTo(celula);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, ponto(view->visualRect(celula)));
    };
    const auto centro = [](const QRect& r) { return r.center(); };
    // The check column's right edge: beside the box, so the click only makes the cell current.
    const auto beiraDireita = [](const QRect& r) { return QPoint(r.right() - 1, r.center().y()); };

    // The last row is never the first one a new list stands on.
    const int ultima = Linhas() - 1;
    // The last row: a relist that fell back to the first row would be seen.
    clica(ultima, "ATUALIZADO", beiraDireita);
    const QString chave = QString::fromStdString(chaveAtual());
    const int colunaMarca = j.cxGridDDA->ColumnByField("ATUALIZADO");
    ASSERT_EQ(view->SelectedIndex(), colunaMarca);
    ASSERT_EQ(view->currentIndex().row(), ultima);
    // Space on the tick column ticks the current row and stores it.
    QTest::keyClick(view, Qt::Key_Space);
    ASSERT_EQ(Valor("SELECT atualizado FROM kavri_fin.importacao_dda_item WHERE id_importacao_dda_item = " +
                    chave.toStdString()),
              "1")
        << "the tick was stored";
    // The tick keeps the column, the record and the row the grid shows.
    EXPECT_EQ(view->SelectedIndex(), colunaMarca) << "after the tick";
    EXPECT_EQ(QString::fromStdString(chaveAtual()), chave);
    EXPECT_EQ(view->currentIndex().row(), j.Q_IntegracaoDDA.RecNo() - 1);

    // The first round keeps the tick column from before; the second moves to the name column with
    // a click before listing again.
    for (const char* campo : {"ATUALIZADO", "NOME_FORNECEDOR"}) {
        SCOPED_TRACE(campo);
        if (std::string(campo) != "ATUALIZADO") clica(j.Q_IntegracaoDDA.RecNo() - 1, campo, centro);
        const int coluna = view->SelectedIndex();
        ASSERT_EQ(coluna, j.cxGridDDA->ColumnByField(campo));
        // Listing again by mouse, as the clerk does, must come back to the same slip and column.
        QTest::mouseClick(j.B_Localiza, Qt::LeftButton);
        ASSERT_EQ(Linhas(), 3);
        EXPECT_EQ(view->SelectedIndex(), coluna) << "after Localizar";
        EXPECT_EQ(QString::fromStdString(chaveAtual()), chave);
        EXPECT_EQ(view->currentIndex().row(), j.Q_IntegracaoDDA.RecNo() - 1) << "the grid shows the query's row";
        EXPECT_EQ(Celula(view->currentIndex().row(), "ID_IMPORTACAO_DDA_ITEM"), chave);
    }
}


// A tick on a row the clerk was not on, taken or refused, leaves the grid
// scrolled where the clerk had it and on the clerk's column, as a tick on the
// current row does; the ticked row becomes the current one.
TEST_F(Janela, ATickOnAnotherRowKeepsTheClerksScrollAndColumn) {
    for (int chave : {10, 11}) Titulo(chave, "10.50");
    // The third item has no title, so ticking it is refused.
    ItensNomeados({{"ITEM 1", "10"}, {"ITEM 2", "11"}, {"SEM TITULO", "NULL"}});
    TF_IntegracaoDDA& j = AbreAtiva(700, 400);
    ASSERT_EQ(Linhas(), 3);
    ui::QueryTableView* view = j.cxGridDDA->View();
    QScrollBar* barra = view->horizontalScrollBar();
    // At 700 pixels the columns overflow, so the tests can check that the horizontal scroll is
    // kept.
    ASSERT_GT(barra->maximum(), 0) << "the columns are wider than the window";
    const int marca = j.cxGridDDA->ColumnByField("ATUALIZADO");
    // The model row of the named slip, or -1 when it is not listed.
    const auto linhaDe = [&](const QString& nome) {
        for (int r = 0; r < Linhas(); ++r)
            if (Celula(r, "NOME_FORNECEDOR") == nome) return r;
        return -1;
    };
    struct Caso {
        const char* nome;
        const char* colunaDoEscriturario;  // the cell clicked first on the current row; none: as the window opened
        const char* gravado;               // ATUALIZADO as stored after the tick
        QStringList mensagens;
    };
    const QString semTitulo =
        QString::fromUtf8("Não existe título referente ao DDA selecionado para ser gerado o PAGFOR! Por favor, verifique!");
    // Each case ticks a row other than the current one; ITEM 2 keeps the column the window opened
    // on, the other two first click NUMERO_TIT; the refused tick leaves the stored value NULL,
    // read through coalesce as "0".
    const std::vector<Caso> casos = {
        {"ITEM 2", nullptr, "1", {}},
        {"SEM TITULO", "NUMERO_TIT", "0", {semTitulo}},
        {"ITEM 1", "NUMERO_TIT", "1", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int linha = linhaDe(QString::fromUtf8(c.nome));
        ASSERT_GE(linha, 0);
        // The row ticked in one case becomes current, so the next case's row always differs from
        // the current one.
        ASSERT_NE(view->currentIndex().row(), linha) << "a row the clerk is not on";
        if (c.colunaDoEscriturario) {
            const QModelIndex celula =
                j.cxGridDDA->Model()->index(view->currentIndex().row(), j.cxGridDDA->ColumnByField(c.colunaDoEscriturario));
            view->scrollTo(celula);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(celula).center());
        }
        const int coluna = view->SelectedIndex();
        const QModelIndex caixa = j.cxGridDDA->Model()->index(linha, marca);
        view->scrollTo(caixa);
        // The scroll after bringing the box into view; clicking it must not move the scroll.
        const int posicao = barra->value();
        ASSERT_GT(posicao, 0) << "scrolled away from the left edge";
        dialogs_.clear();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(caixa).center());
        // Lets any queued work of the click run before checking.
        QApplication::processEvents();
        EXPECT_EQ(dialogs_.messageTexts(), c.mensagens);
        EXPECT_EQ(Valor("SELECT coalesce(atualizado::text, '0') FROM kavri_fin.importacao_dda_item"
                        " WHERE nome_fornecedor = '" + std::string(c.nome) + "'"),
                  c.gravado);
        EXPECT_EQ(barra->value(), posicao) << "the horizontal scroll";
        EXPECT_EQ(view->SelectedIndex(), coluna) << "the clerk's column";
        EXPECT_EQ(view->currentIndex().row(), linha) << "the ticked row is current";
        EXPECT_EQ(view->currentIndex().row(), j.Q_IntegracaoDDA.RecNo() - 1);
    }
}

// The real file dialog of "&Importar" (the one Qt draws under offscreen):
// every detail of the listed files is shown whole, date and type included.
TEST_F(Janela, TheImportFileDialogShowsEachDetailWhole) {
    pasta_.Grava("bradesco_cnab240.ret", Arquivo240Completo<false>(Hoje()));
    pasta_.Grava("santander_cnab240.ret", Arquivo240Completo<true>(Hoje()));
    ui::QtDialogs qt;
    // While in scope the window's dialogs go through ui::QtDialogs, so "&Importar" opens Qt's own
    // file dialog instead of a scripted answer.
    const ui::DialogsScope real(qt);
    TF_IntegracaoDDA& j = Abre();
    // Points the dialog at the folder holding the two files.
    j.OpenDialog1.directory = QString::fromStdString(pasta_.Caminho().string());
    QStringList cortados;
    int linhasVistas = 0;
    // The click blocks while the modal dialog is open, so a timer inspects the dialog from inside
    // its loop and then closes it.
    QTimer espera;
    // Waits for both files with their details, then measures, grabs and cancels.
    int voltas = 0;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* arvore = dialogo ? dialogo->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
        // Never left open: a dialog that does not list the files fails the test below.
        if (dialogo && ++voltas > 1000) {
            espera.stop();
            dialogo->reject();
            return;
        }
        if (!arvore) return;
        const QAbstractItemModel* m = arvore->model();
        const QModelIndex raiz = arvore->rootIndex();
        // Waits for both files and for every detail column after the name to be filled, since the
        // dialog fills its details after it opens.
        if (m->rowCount(raiz) < 2) return;
        for (int r = 0; r < m->rowCount(raiz); ++r)
            for (int c = 1; c < m->columnCount(raiz); ++c)
                if (m->index(r, c, raiz).data().toString().isEmpty()) return;
        espera.stop();
        // Lets the view settle its columns before measuring them.
        QApplication::processEvents();
        linhasVistas = m->rowCount(raiz);
        const QFontMetrics fm = arvore->fontMetrics();
        for (int c = 0; c < m->columnCount(raiz); ++c) {
            if (arvore->isColumnHidden(c)) continue;
            // The name column also holds the file's icon.
            const int livre = arvore->columnWidth(c) - (c == 0 ? arvore->iconSize().width() + arvore->indentation() : 0);
            for (int r = 0; r < linhasVistas; ++r) {
                const QString texto = m->index(r, c, raiz).data().toString();
                // A text as wide as its room counts as cut.
                if (fm.horizontalAdvance(texto) >= livre) cortados << texto;
            }
            const QString titulo = m->headerData(c, Qt::Horizontal).toString();
            if (fm.horizontalAdvance(titulo) >= arvore->columnWidth(c)) cortados << titulo;
            // Whole in the dialog as it opens, not behind a scroll.
            if (arvore->header()->sectionViewportPosition(c) + arvore->columnWidth(c) > arvore->viewport()->width())
                cortados << titulo + " (fora da vista)";
        }
        // Saves a picture of the dialog only when KAVRI_PNG_DIR names a folder.
        if (const QByteArray pasta = qgetenv("KAVRI_PNG_DIR"); !pasta.isEmpty())
            dialogo->grab().save(QString::fromLocal8Bit(pasta) + "/dda_importar_arquivo.png");
        // Rejecting acts as Cancel, so nothing is imported.
        dialogo->reject();
    });
    // Started before the click, since the click does not return until the dialog closes.
    espera.start(20);
    QTest::mouseClick(j.b_imprime, Qt::LeftButton);
    EXPECT_EQ(linhasVistas, 2);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u" | ").toStdString();
    EXPECT_EQ(Valor("SELECT count(*) FROM kavri_fin.importacao_dda"), "0") << "cancelled";
}

}  // namespace
}  // namespace kavri::test::dda
