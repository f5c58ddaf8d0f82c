// The slip pages' controls added to the bank pages: the newer pages' code
// edits and layout choices, the bar-code type lookup and label, the
// slip-field grid, the clear button; and their wiring.
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "CodigoBarras.h"
#include "ModalidadeFolha.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/PesquisaCampo.h"
#include "ui/EventGuard.h"
#include "ui/KeyPreview.h"

namespace kavri {
namespace {

// One bank's bar-code types, matched against :WordSearch, with description and code under display
// names.
constexpr const char* kSqlTiposBanco = R"(select descricao as "Descrição", id_tipo_codbar as "Código"
  from kavri_fin.tipo_codbar
 where codigo_banco = :codigo_banco
   and descricao like :WordSearch)";
// Every bank, matched by name against :WordSearch.
constexpr const char* kSqlBancos = R"(select nome as "Nome", codigo_banco as "Código"
  from kavri_fin.banco
 where nome like :WordSearch)";

// A new row of the sheet, below its others.
QHBoxLayout* LinhaNova(QWidget* folha) {
    // The sheet's layout must be a QVBoxLayout. The row goes before its last item and starts with
    // a stretch, so controls added by Poe stay to the stretch's left.
    auto* colunas = qobject_cast<QVBoxLayout*>(folha->layout());
    auto* linha = new QHBoxLayout;
    linha->setSpacing(4);
    linha->addStretch(1);
    colunas->insertLayout(colunas->count() - 1, linha);
    return linha;
}

template <class T>
T* Poe(QHBoxLayout* linha, T* controle, const QString& nome) {
    controle->setObjectName(nome);
    linha->insertWidget(linha->count() - 1, controle);
    return controle;
}

// The row of the sheet that holds `controle`.
QHBoxLayout* LinhaDe(QWidget* controle) {
    // Searches only the parent's vertical layout and gives nullptr when the control sits on none
    // of its rows. PoeDepois dereferences the result, so its reference must sit on such a row.
    auto* colunas = qobject_cast<QVBoxLayout*>(controle->parentWidget()->layout());
    for (int i = 0; i < colunas->count(); ++i)
        if (auto* linha = qobject_cast<QHBoxLayout*>(colunas->itemAt(i)->layout()); linha && linha->indexOf(controle) >= 0)
            return linha;
    return nullptr;
}

void PoeDepois(QWidget* referencia, QWidget* controle, const QString& nome) {
    controle->setObjectName(nome);
    QHBoxLayout* linha = LinhaDe(referencia);
    linha->insertWidget(linha->indexOf(referencia) + 1, controle);
}

QToolButton* Botao(QWidget* pai, const QString& dica, const QString& texto) {
    auto* b = new QToolButton(pai);
    b->setToolTip(dica);
    b->setText(texto);
    return b;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaCodigosBoleto() {
    Q_Grid.Name = "Q_Grid";
    // Kept in memory only: the grid's edits reach the row through SetaValorCampoBoleto.
    Q_Grid.SetCachedUpdates(true);
    DS_Grid = new ui::DataSource(this, &Q_Grid);
    // The grid has the layout's lines only; a move writes the line left and the line reached back.
    Q_Grid.BeforeInsert = [](db::Query&) { ui::Abort(); };
    // Both handlers return at once while gravandoGrade_ is set.
    Q_Grid.BeforeScroll = [this](db::Query&) { SetaValorCampoBoleto(false); };
    Q_Grid.AfterScroll = [this](db::Query&) { SetaValorCampoBoleto(false); };

    // The newer pages' code edits and layout choices, on a row of their own below the bar-code type.
    const auto novaEntrada = [this](ui::DBEdit* tipo, Nomeado<ui::RadioGroup> layout, Nomeado<ui::DBEdit> codigo) {
        Folha f(tipo->parentWidget(), DS_Titulo_Modalidade);
        CodigoBarras(f, layout, codigo);
    };
    novaEntrada(edtBanrisulTipoCodBarraTT, NOMEADO(rgpBanrisulTipoLayout), NOMEADO(edtBanrisulCodBarraTT));
    novaEntrada(edtSafraTipoCodBarraTT, NOMEADO(rgpSafraTipoLayout), NOMEADO(edtSafraCodBarraTT));
    novaEntrada(edtSofisaTipoCodBarraTT, NOMEADO(rgpSofisaTipoLayout), NOMEADO(edtSofisaCodBarraTT));
    // Sicoob's layout choice stands on the row above.
    Folha sicoob(DBEdTipoCodBarSicoob->parentWidget(), DS_Titulo_Modalidade);
    // EdtCodBarraSicoob must exist before the table below reads it.
    sicoob.Linha();
    EdtCodBarraSicoob = sicoob.Livre(QStringLiteral("EdtCodBarraSicoob"), QStringLiteral("Código de Barras"));

    // A page plus the addresses of the form members that receive the controls built for it, each
    // with its object name.
    struct Membros {
        PaginaBoleto pagina;
        QToolButton** pesquisa;
        const char* nomePesquisa;
        QLabel** rotulo;
        const char* nomeRotulo;
        ui::DBEdit** valor;
        const char* nomeValor;
        QToolButton** limpa;
        const char* nomeLimpa;
    };
    // Modalities 30 and 31, shared by most pages.
    const QStringList boletos{QStringLiteral("30"), QStringLiteral("31")};
    const auto pagina = [](int banco, int cnab240, bool nova, ui::DBEdit* codigo, ui::RadioGroup* layout,
                           ui::DBEdit* tipo, ui::DBEdit* favorecido, QLabel* nome, QStringList modalidades) {
        // The other pointer members start null and are filled in by the loop below.
        return PaginaBoleto{banco, cnab240, nova, codigo, nullptr, layout, tipo, nullptr, nullptr, favorecido,
                            nullptr, nome, nullptr, nullptr, nullptr, std::move(modalidades)};
    };
    // PaginaAtual takes the first match, so order counts. pesquisasFavorecido and rotulosCodigo
    // are read by the same index n, so all three arrays must list the banks in the same order: 1,
    // 33, 41, 237 (0), 237 (1), 341, 356, 399, 409, 422, 637, 745 and 756.
    Membros membros[] = {
        {pagina(1, -1, false, edtCodBarBB, rgTipoLayoutBB, dbtTipoCodBarBB, dbtCodBancoFornBB, lblBancoForn, boletos),
         &psqTipoCodBarBB, "psqTipoCodBarBB", &lblTipoCodBarBB, "lblTipoCodBarBB", &dbeCampoBoletoBB,
         "dbeCampoBoletoBB", &btnApagaCodBarBB, "btnApagaCodBarBB"},
        {pagina(33, -1, false, edtCodBarSantander, rgTipoLayoutSantander, dbtTipoCodBarSantander,
                dbtCodBancoFornSantander, lblBancoFornSantander, QStringList{QStringLiteral("11")} + boletos),
         &psqTipoCodBarSantander, "psqTipoCodBarSantander", &lblTipoCodBarSantander, "lblTipoCodBarSantander",
         &dbeCampoBoletoSantander, "dbeCampoBoletoSantander", &SpeedButton23, "SpeedButton23"},
        {pagina(41, -1, true, edtBanrisulCodBarraTT, rgpBanrisulTipoLayout, edtBanrisulTipoCodBarraTT,
                edtBanrisulBancoFornecedorTT, LblBancoFornBanrisul, boletos),
         &btnBanrisulTipoCodigoBarra, "btnBanrisulTipoCodigoBarra", &LblTipoCodigoBarraBanrisul,
         "LblTipoCodigoBarraBanrisul", &edtBanrisulCampoCodBarraTT, "edtBanrisulCampoCodBarraTT",
         &btnBanrisulCodBarraLimpa, "btnBanrisulCodBarraLimpa"},
        {pagina(237, 0, false, ed_Codigo_Barra, rg_Linha_Barra, dbtTipoCodBar, edBanco, lbbanco,
                {QStringLiteral("31")}),
         &psqTipoCodBar, "psqTipoCodBar", &lblTipoCodBar, "lblTipoCodBar", &dbeCampoBoletoBrd, "dbeCampoBoletoBrd",
         &SpeedButton1, "SpeedButton1"},
        {pagina(237, 1, false, edtCodBarBradesco, rgTipoLayoutBradesco, dbtTipoCodBarBradesco, dbtCodBancoFornBradesco,
                lblBancoFornBradesco, QStringList{QStringLiteral("19")} + boletos),
         &psqTipoCodBarbradesco, "psqTipoCodBarbradesco", &lblTipoCodBarBradesco, "lblTipoCodBarBradesco", &DBEdit157,
         "DBEdit157", &SpeedButton26, "SpeedButton26"},
        {pagina(341, -1, false, edtCodBarItau, rgTipoLayoutItau, dbtTipoCodBarItau, dbtCodBancoFornItau,
                lblBancoFornItau,
                {QStringLiteral("13"), QStringLiteral("19"), QStringLiteral("28"), QStringLiteral("30"),
                 QStringLiteral("31")}),
         &psqTipoCodBarItau, "psqTipoCodBarItau", &lblTipoCodBarItau, "lblTipoCodBarItau", &dbeCampoBoletoItau,
         "dbeCampoBoletoItau", &SpeedButton22, "SpeedButton22"},
        {pagina(356, -1, false, edtCodBarReal, rgTipoLayoutReal, dbtTipoCodBarReal, dbtCodBancoFornReal,
                lblBancoFornReal, boletos),
         &psqTipoCodBarReal, "psqTipoCodBarReal", &lblTipoCodBarReal, "lblTipoCodBarReal", &dbeCampoBoletoReal,
         "dbeCampoBoletoReal", &SpeedButton16, "SpeedButton16"},
        {pagina(399, -1, false, edtCodBarHSBC, rgTipoLayoutHSBC, dbtTipoCodBarHSBC, DBEdit13, Label21,
                {QStringLiteral("31")}),
         &psqTipoCodBarHSBC, "psqTipoCodBarHSBC", &lblTipoCodBarHSBC, "lblTipoCodBarHSBC", &dbeCampoBoletoHSBC,
         "dbeCampoBoletoHSBC", &SpeedButton12, "SpeedButton12"},
        {pagina(409, -1, false, edtCodBarUnb, rgTipoLayoutUnb, dbtTipoCodBarUnb, dbtCodBancoFornUnb, lblBancoFornUnb,
                boletos),
         &psqTipoCodBarUnb, "psqTipoCodBarUnb", &lblTipoCodBarUnb, "lblTipoCodBarUnb", &dbeCampoBoletoUnb,
         "dbeCampoBoletoUnb", &SpeedButton18, "SpeedButton18"},
        {pagina(422, -1, true, edtSafraCodBarraTT, rgpSafraTipoLayout, edtSafraTipoCodBarraTT,
                edtSafraBancoFornecedorTT, LblBancoFornSafra, {QStringLiteral("CAB"), QStringLiteral("COB")}),
         &btnSafraTipoCodigoBarra, "btnSafraTipoCodigoBarra", &LblTipoCodigoBarraSafra, "LblTipoCodigoBarraSafra",
         &edtSafraCampoCodBarraTT, "edtSafraCampoCodBarraTT", &btnSafraCodBarraLimpa, "btnSafraCodBarraLimpa"},
        {pagina(637, -1, true, edtSofisaCodBarraTT, rgpSofisaTipoLayout, edtSofisaTipoCodBarraTT,
                edtSofisaBancoFornecedorTT, LblBancoFornSofisa, boletos),
         &btnSofisaTipoCodigoBarra, "btnSofisaTipoCodigoBarra", &LblTipoCodigoBarraSofisa, "LblTipoCodigoBarraSofisa",
         &edtSofisaCampoCodBarraTT, "edtSofisaCampoCodBarraTT", &btnSofisaCodBarraLimpa, "btnSofisaCodBarraLimpa"},
        {pagina(745, -1, false, edtCodBarCtb, rgTipoLayoutCtb, dbtTipoCodBarCtb, dbtCodBancoFornCtb, lblBancoFornCtb,
                {QStringLiteral("081")}),
         &psqTipoCodBarCtb, "psqTipoCodBarCtb", &lblTipoCodBarCtb, "lblTipoCodBarCtb", &dbeCampoBoletouCtb,
         "dbeCampoBoletouCtb", &SpeedButton20, "SpeedButton20"},
        {pagina(756, -1, true, EdtCodBarraSicoob, RdGTipoLayoutSicoob, DBEdTipoCodBarSicoob, DBEdtCodBancoFornSicoob,
                LblBancoFornSicoob, boletos),
         &SpBTipoCodigoBarraSicoob, "SpBTipoCodigoBarraSicoob", &LblTipoCodigoBarraSicoob, "LblTipoCodigoBarraSicoob",
         &DBEdit184, "DBEdit184", &SpBCodigoBarraSicoob, "SpBCodigoBarraSicoob"},
    };
    QToolButton* pesquisasFavorecido[] = {psqBancoBB,   psqBancoSantander, btnBanrisulBancoTT, B_Banco_Pagfor,
                                          psqBancoBradesco1, psqBancoItau, psqBancoReal, SpeedButton10,
                                          psqBancoUnb,  btnSafraBancoTT,   btnSofisaBancoTT,   psqBancoCtb,
                                          SpBBancoFornSicoob};
    const char* rotulosCodigo[] = {"lblCodBarBB",   "lblCodBarSantander", "lblBanrisulCodBarras", "lb_Linha_Barra",
                                   "Label230",      "lblCodBarItau",      "lblCodBarReal",        "Label20",
                                   "lblCodBarUnb",  "lblSafraCodBarras",  "lblSofisaCodBarras",   "lblCodBarCtb",
                                   "Label296"};
    int n = 0;
    for (Membros& m : membros) {
        PaginaBoleto& p = m.pagina;
        QHBoxLayout* linhaCodigo = LinhaDe(p.codigo);
        // The code's label is taken to be the widget just left of the code edit on its row.
        p.rotuloCodigo = qobject_cast<QLabel*>(linhaCodigo->itemAt(linhaCodigo->indexOf(p.codigo) - 1)->widget());
        p.rotuloCodigo->setObjectName(QString::fromLatin1(rotulosCodigo[n]));
        p.pesquisaFavorecido = pesquisasFavorecido[n++];
        QWidget* folha = p.tipo->parentWidget();
        // The type edit, search button and type label end up side by side in that order; the clear
        // button goes right after the code edit.
        p.pesquisa = *m.pesquisa = Botao(folha, kDicaPesquisaBanco, QStringLiteral("..."));
        PoeDepois(p.tipo, p.pesquisa, QString::fromLatin1(m.nomePesquisa));
        p.rotuloTipo = *m.rotulo = new QLabel(folha);
        p.rotuloTipo->setMinimumWidth(180);
        PoeDepois(p.pesquisa, p.rotuloTipo, QString::fromLatin1(m.nomeRotulo));
        p.limpa = *m.limpa = Botao(folha, QStringLiteral("Limpar"), QStringLiteral("X"));
        PoeDepois(p.codigo, p.limpa, QString::fromLatin1(m.nomeLimpa));
        // At most 47 typed; a reader's longer code is set whole, for the exit to judge.
        p.codigo->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("^.{0,%1}$").arg(kTamanhoLinhaDigitavel)), p.codigo));

        // Every page's grid and value edit share DS_Grid, so each shows Q_Grid's lines as loaded
        // for the current page.
        QHBoxLayout* linha = LinhaNova(folha);
        p.grade = Poe(linha, new ui::DBCtrlGrid(folha), QStringLiteral("DBCtrlGrid") + QString::fromLatin1(m.nomeValor));
        p.grade->SetRowCount(5);
        p.grade->SetPanelHeight(28);
        auto* descricao = new ui::DBText(p.grade->Panel());
        descricao->SetDataSource(DS_Grid);
        descricao->SetDataField(QStringLiteral("DESCRICAO_CAMPO"));
        descricao->setGeometry(4, 4, 250, 20);
        p.valor = *m.valor = new ui::DBEdit(p.grade->Panel());
        p.valor->setObjectName(QString::fromLatin1(m.nomeValor));
        p.valor->SetDataSource(DS_Grid);
        p.valor->SetDataField(QStringLiteral("VALOR_CAMPO"));
        p.valor->setGeometry(260, 2, 320, 24);
        p.grade->SetDataSource(DS_Grid);
        p.grade->setMinimumSize(600, p.grade->sizeHint().height());
        // The page is copied only once all its members are set; from here on, pages are reached
        // through paginasBoleto_.
        paginasBoleto_.push_back(p);
    }
}

// Must run after MontaCodigosBoleto. The handlers capture the index rather than a reference, so
// they read the stored page at call time.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConectaCodigosBoleto() {
    for (std::size_t i = 0; i < paginasBoleto_.size(); ++i) {
        const PaginaBoleto& p = paginasBoleto_[i];
        p.codigo->OnExit = [this, i] { CodigoBoletoExit(paginasBoleto_[i]); };
        p.tipo->OnExit = [this, i] { TipoCodBarExit(paginasBoleto_[i]); };
        p.valor->OnExit = [this] { SetaValorCampoBoleto(false); };
        ui::connectGuarded(p.limpa, &QAbstractButton::clicked, this, [c = p.codigo] {
            c->clear();
            c->setFocus();
        });
        // The code label takes the chosen item's text. The Bradesco CNAB 400 page with a supplier
        // bank set runs edBancoExit; any other page reloads the grid.
        ui::connectGuarded(p.layout, &ui::CustomRadioGroup::itemChosen, this, [this, i] {
            const PaginaBoleto& pg = paginasBoleto_[i];
            pg.rotuloCodigo->setText(pg.layout->Items().value(pg.layout->ItemIndex()));
            if (pg.layout == rg_Linha_Barra && !Campo("CODIGO_BANCO_FORNECEDOR").IsNull()) edBancoExit();
            else CarregaGridCamposBoleto();
        });
        // The bar-code type lookup: the payee bank's types; on bank 1 a missing payee bank opens nothing.
        auto* tipo = new TPesquisaCampo(p.tipo, p.pesquisa, [this, i] {
            const PaginaBoleto& pg = paginasBoleto_[i];
            if (pg.banco == 1 && Campo("CODIGO_BANCO_FORNECEDOR").IsNull()) {
                pg.favorecido->setFocus();
                ui::Abort();
            }
            // The trailing () runs the built lookup at once, bound to the current supplier bank.
            return PesquisaGlobal(kSqlTiposBanco, 2, true, [this] {
                return Vinculos{{"codigo_banco", Campo("CODIGO_BANCO_FORNECEDOR").AsValue()}};
            })();
        });
        // F3 on the type edit: never on Sicoob, only while the search button shows on newer pages,
        // and only while the edit is enabled on bank 1.
        if (p.banco == 756) tipo->CondicaoF3 = [] { return false; };
        else if (p.nova) tipo->CondicaoF3 = [b = p.pesquisa] { return !b->isHidden(); };
        else if (p.banco == 1) tipo->CondicaoF3 = [e = p.tipo] { return e->isEnabled(); };
        // The slip payee bank: every bank, then its exit check.
        p.favorecido->OnExit = [this, i] { SaidaBancoBoleto(paginasBoleto_[i].favorecido); };
        auto* banco = new TPesquisaCampo(p.favorecido, p.pesquisaFavorecido, PesquisaGlobal(kSqlBancos, 2, true));
        // Newer pages, HSBC (399) and the Bradesco CNAB 400 page keep the lookup's own F3
        // condition.
        if (!p.nova && p.banco != 399 && !(p.banco == 237 && p.cnab240 == 0))
            banco->CondicaoF3 = [e = p.favorecido] { return e->isEnabled(); };
    }
    // Enter in a code edit slices before the window's Enter moves on (and the exit checks); Enter anywhere else,
    // the payee-bank edit included, leaves the slip-field grid as the clerk corrected it.
    new ui::KeyPreview(this, [this](QKeyEvent* tecla) {
        // Always returns false, so the key still reaches the window's own Enter handling.
        if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
        for (const PaginaBoleto& p : paginasBoleto_)
            if (p.codigo == focusWidget()) CodigoBoletoEnter(p);
        return false;
    });
}

}  // namespace kavri
