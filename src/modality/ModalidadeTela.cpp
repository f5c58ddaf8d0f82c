// ConfiguraTelaModalidade: the screen from the row's paying bank and kind of
// payment. The tables are in ModalidadeTelaTabelas.cpp; this is the engine that
// applies them, the per-bank steps the tables cannot hold and the favoured
// party, payer and drawer defaults that run after every bank.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <string_view>

#include "framework/U_RotinasInterface.h"

#include "ModalidadeFolha.h"
#include "ModalidadeTela.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "ui/CabeNaTela.h"
#include "ui/EventGuard.h"
#include "ui/TabPages.h"

namespace kavri {

namespace tela {

// The table is built once, on the first call. PaginaDoBanco scans it in this order, and only bank
// 237 has entries that differ by layout.
const std::vector<PaginaDeBanco>& PaginasDeBanco() {
    static const std::vector<PaginaDeBanco> paginas{
        {"TabBrasil", 1, -1},   {"TabSantander", 33, -1}, {"tabBanrisul", 41, -1}, {"TabBradesco", 237, 0},
        {"TabBradescoCNAB240", 237, 1}, {"TabItau", 341, -1}, {"TabReal", 356, -1}, {"TabHSBC", 399, -1},
        {"TabUnibanco", 409, -1}, {"tabSafra", 422, -1}, {"tabSofisa", 637, -1}, {"TabCitibank", 745, -1},
        {"TbSSicoob", 756, -1}};
    return paginas;
}

// Returns the first page whose bank matches and whose layout flag is -1 or equal to cnab240. Bank
// 237 gives TabBradescoCNAB240 when cnab240 is true and TabBradesco when it is false. A bank
// listed nowhere gives nullptr.
const char* PaginaDoBanco(long long banco, bool cnab240) {
    for (const PaginaDeBanco& p : PaginasDeBanco())
        if (p.banco == banco && (p.cnab240 < 0 || p.cnab240 == int(cnab240))) return p.pagina;
    return nullptr;
}

}  // namespace tela

namespace {

// Walks up from the sheet to the first tab widget that lists it among its pages. A name in the
// tables that resolves to a widget outside any page control throws instead of being passed over.
QTabWidget* AbasDe(QWidget* folha) {
    for (QWidget* p = folha->parentWidget(); p; p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p); t && ui::Paginas(t).contains(folha)) return t;
    throw std::logic_error("no page control holds " + folha->objectName().toStdString());
}

// Null and an empty string both count as empty for the defaults below.
bool Vazio(const db::Field& f) { return f.IsNull() || f.AsString().empty(); }

// The :codigo_empresa parameter is bound from the title's CODIGO_EMPRESA_LOCAL before each open in
// FavorecidoPadrao.
constexpr const char* kSqlEmpresaLocal =
    "select cgc, razao_social, tipo_pessoa from kavri_fis.empresa where codigo_empresa = :codigo_empresa";

// The control of each bank page whose visibility keeps the favoured name (first) and identity (second) of a new
// row; a name starting with "Tab" is a bank page whose tab is tested.
struct Guarda {
    const char* pagina;
    const char* nome;
    const char* identidade;
};
// Only the entry whose page matches the current bank page is used. Where the name and identity
// entries name the same control, hiding that control drops both values.
constexpr Guarda kGuardas[] = {
    {"TabBrasil", "pnlFavorecidoBB", "pnlDadosFavorecidoBB"},
    {"TabSantander", "pnlFavorecidoSantander", "pnlDadosFavorecidoSantander"},
    {"tabBanrisul", "PnlBanrisulFavorecido", "PnlBanrisulFavorecido"},
    {"TabBradesco", "TabBradesco", "TabBradesco"},
    {"TabBradescoCNAB240", "pnlDadosFavorecidoBradesco", "pnlDadosFavorecidoBradesco"},
    {"TabItau", "pnlFavorecidoItau", "pnlDadosFavorecidoItau"},
    {"TabReal", "pnlFavorecidoReal", "pnlDadosFavorecidoReal"},
    {"TabHSBC", "TabHSBC", "TabHSBC"},
    {"TabUnibanco", "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb"},
    {"tabSafra", "PnlSafraFavorecido", "PnlSafraFavorecido"},
    {"tabSofisa", "pnlSofisaFavorecido", "pnlSofisaFavorecido"},
    {"TabCitibank", "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb"},
    {"TbSSicoob", "PnlFavorecidoCPF_CNPJSicoob", "PnlFavorecidoCPF_CNPJSicoob"},
};

}  // namespace

// The row is read on every call, so an effect sees columns that earlier effects in the same pass
// have written. A null payee bank is not BancoOutro, so NaoBancoOutro holds for it. A bank of 0 is
// neither ComBanco nor SemBanco.
bool TF_Titulo_Pagar_Detalhe_Modalidade::Vale(tela::Se se) const {
    const db::Field& fgts = Campo("PAGAMENTO_FGTS");
    const bool fgts1 = !fgts.IsNull() && fgts.AsInteger() == 1;
    const db::Field& banco = Campo("CODIGO_BANCO_FORNECEDOR");
    const bool outro = !banco.IsNull() && banco.AsInteger() != 237;
    switch (se) {
        case tela::Se::ComBanco: return !banco.IsNull() && banco.AsInteger() > 0;
        case tela::Se::SemBanco: return banco.IsNull();
        case tela::Se::Banco399: return !banco.IsNull() && banco.AsInteger() == 399;
        case tela::Se::Sempre: return true;
        case tela::Se::Fgts1: return fgts1;
        case tela::Se::NaoFgts1: return !fgts1;
        case tela::Se::Incluindo: return Inserindo();
        case tela::Se::BancoOutro: return outro;
        case tela::Se::NaoBancoOutro: return !outro;
    }
    // This is reached only for a value outside the enumerators.
    return false;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaTela(const tela::Pagina& pagina) {
    using tela::Acao;
    // Rows match the kind as an exact string from the current row, for example "03".
    const QString tipo = QString::fromStdString(Campo("MODALIDADE_PAGAMENTO").AsString());
    const auto aplica = [this](const tela::Efeito& e) {
        if (!Vale(e.se)) return;
        // During the show, effects marked Escolha are skipped; otherwise, effects marked Mostra
        // are skipped. Effects marked Sempre run in both cases.
        if (e.quando == (mostrando_ ? tela::Quando::Escolha : tela::Quando::Mostra)) return;
        // The show lays the page out and writes nothing.
        const bool escreve = Editando() && !mostrando_;
        switch (e.acao) {
            case Acao::Sozinha: {
                QWidget* folha = Controle(e.alvo);
                FolhaSozinha(AbasDe(folha), folha);
                break;
            }
            case Acao::Ativa: {
                // The active sheet is one whose tab is in the bar.
                QWidget* folha = Controle(e.alvo);
                ui::MostraAba(AbasDe(folha), folha, true);
                AbasDe(folha)->setCurrentWidget(folha);
                break;
            }
            case Acao::Aba: {
                QWidget* folha = Controle(e.alvo);
                ui::MostraAba(AbasDe(folha), folha, e.sim);
                break;
            }
            case Acao::Visivel: Visivel(Controle(e.alvo), e.sim); break;
            case Acao::Habilita: Controle(e.alvo)->setEnabled(e.sim); break;
            case Acao::Legenda: {
                // A text containing %1 takes legendaTipo_, which ConfiguraSantander fills. A
                // QLabel target gets the text as its caption; any other target is treated as a
                // sheet and its tab text changes.
                const QString texto = e.texto.contains(QLatin1String("%1")) ? e.texto.arg(legendaTipo_) : e.texto;
                QWidget* w = Controle(e.alvo);
                if (auto* rotulo = qobject_cast<QLabel*>(w)) Legenda(rotulo, texto);
                else ui::LegendaAba(AbasDe(w), w, texto);
                break;
            }
            case Acao::Opcao: {
                auto* g = qobject_cast<ui::CustomRadioGroup*>(Controle(e.alvo));
                g->SetItemEnabled(e.opcao, e.sim);
                break;
            }
            case Acao::Escolhe: {
                auto* g = qobject_cast<ui::DBRadioGroup*>(Controle(e.alvo));
                // When GuardaOpcao returns true, neither the column nor the group's option
                // changes.
                if (GuardaOpcao(g)) break;
                // The value written is the group's Values entry for the option, into its own data
                // field, so the row and the control agree. During the show or outside editing,
                // only the control moves.
                if (escreve) Campo(g->DataLink()->DataField().toLatin1().constData()).SetAsString(g->Values[e.opcao].toStdString());
                g->SetItemIndex(e.opcao);
                break;
            }
            case Acao::Grava:
            case Acao::Limpa:
                if (!escreve) break;
                if (e.acao == Acao::Grava) Campo(e.alvo.toLatin1().constData()).SetAsString(e.texto.toStdString());
                else Campo(e.alvo.toLatin1().constData()).Clear();
                // Changing the payee bank column also refreshes the bank name shown for it.
                if (e.alvo == QLatin1String("CODIGO_BANCO_FORNECEDOR")) NomeBancoFavorecido();
                break;
            case Acao::Editavel: {
                QWidget* w = Controle(e.alvo);
                // A data-aware radio group only toggles read-only. Any other target is handled as
                // a line edit, and its base colour shows whether it is editable.
                if (auto* g = qobject_cast<ui::DBRadioGroup*>(w)) {
                    g->setReadOnly(!e.sim);
                } else {
                    auto* edit = qobject_cast<QLineEdit*>(w);
                    edit->setReadOnly(!e.sim);
                    QPalette cor = edit->palette();
                    cor.setColor(QPalette::Base, e.sim ? clWindow : clMenu);
                    edit->setPalette(cor);
                }
                break;
            }
            case Acao::Passo: Passo(e.alvo); break;
            case Acao::CarregaGrid: CarregaGridCamposBoleto(); break;
            case Acao::LayoutTributo: ConfiguraLayoutTributo(QStringLiteral("B")); break;
        }
    };
    // Rows apply in table order, so a later matching row can undo an earlier one's effect on the
    // same control.
    for (const tela::Linha& linha : pagina.linhas)
        if (linha.tipos.contains(tipo))
            for (const tela::Efeito& e : linha.efeitos) aplica(e);
    for (const tela::TodoTipo& t : pagina.todos) {
        // sim equals dentro when the kind is listed and its opposite otherwise. For example, with
        // dentro false, a listed kind hides the control and any other kind shows it.
        const bool sim = t.tipos.contains(tipo) == t.dentro;
        QWidget* w = Controle(t.alvo);
        if (t.acao == Acao::Visivel) Visivel(w, sim);
        else if (t.acao == Acao::Habilita) w->setEnabled(sim);
        else {
            qobject_cast<ui::CustomRadioGroup*>(w)->SetItemEnabled(t.opcao, sim);
            // For the Opcao case, the group is repainted so the changed option shows at once.
            w->update();
        }
    }
}

// The chosen tab is shown and made current before the others are hidden, so the current sheet is
// never one whose tab has just been hidden.
void TF_Titulo_Pagar_Detalhe_Modalidade::FolhaSozinha(QTabWidget* abas, QWidget* folha) {
    ui::MostraAba(abas, folha, true);
    abas->setCurrentWidget(folha);
    for (QWidget* outra : ui::Paginas(abas))
        if (outra != folha) ui::MostraAba(abas, outra, false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Passo(const QString& nome) {
    // Passo accepts only these four names; any other name throws.
    if (nome == QLatin1String("edBancoExit")) edBancoExit();
    else if (nome == QLatin1String("DBEdit13Exit")) DBEdit13Exit();
    else if (nome == QLatin1String("DBEdit6Exit")) SaidaBancoFavorecido(DBEdit6, SaidaBanco::QuietaDefinido);
    else if (nome == QLatin1String("AdrockRadioGroup2Click")) AdrockRadioGroup2Click();
    else throw std::logic_error("no step " + nome.toStdString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTipoAntigo(const tela::Pagina& pagina) {
    // Enquanto sets mostrando_ only for this call and restores it even if AplicaTela throws. The
    // show therefore writes nothing and skips effects marked Escolha.
    const tela::Enquanto mostra(mostrando_);
    AplicaTela(pagina);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaModalidade() {
    // With no table, or an inactive one, the screen is left as it is.
    if (!MainTable || !MainTable->Active()) return;
    ConfiguraPagina();
    // The page laid out anew for another bank, layout or kind gets the room it needs, within the screen, and the
    // room the clerk gave the window stays; the show fits the window once, when it has laid the whole row out.
    if (!exibindo_ && isVisible()) ui::CresceNaTela(this);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraPagina() {
    // The PIX sheet and the observation come back only where the kind has them.
    ui::MostraAba(pgFormaLancBradesco, TabPix, false);
    Controle(QStringLiteral("pnlObservacao"))->setVisible(false);
    // The rules of the paying bank's page.
    const std::int64_t banco = Campo("CODIGO_BANCO_MODALIDADE").AsInteger();
    const bool cnab240 = leiaute_pagfor == QLatin1String("CNAB 240");
    // Bank 237 goes to BradescoAntigo or BradescoCNAB240 depending on whether leiaute_pagfor reads
    // "CNAB 240".
    if (banco == 1) AplicaTela(tela::Brasil());
    else if (banco == 33) ConfiguraSantander();
    else if (banco == 341) AplicaTela(tela::Itau());
    else if (banco == 356) AplicaTela(tela::Real());
    else if (banco == 409) AplicaTela(tela::Unibanco());
    else if (banco == 237 && !cnab240) AplicaTela(tela::BradescoAntigo());
    else if (banco == 237) AplicaTela(tela::BradescoCNAB240());
    else if (banco == 41) {
        // For Banrisul, Safra, Sofisa and Sicoob, the configure step runs before the clear step.
        ConfiguraTabBanrisul();
        LimpaCamposBanrisul();
    } else if (banco == 422) {
        ConfiguraTabSafra();
        LimpaCamposSafra();
    } else if (banco == 637) {
        ConfiguraTabSofisa();
        LimpaCamposSofisa();
    } else if (banco == 745) {
        ConfiguraCitibank();
    } else if (banco == 756) {
        ConfiguraTabSicoob();
        LimpaCamposSicoob();
    }
    // The favoured party, payer and drawer, for every bank.
    FavorecidoPadrao();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraSantander() {
    const auto* lista = findChild<QComboBox*>(QStringLiteral("dbFormaLancamentoSantander"));
    // legendaTipo_ is set before AplicaTela so that %1 captions use it. An empty or missing list
    // text falls back to the kind's description.
    legendaTipo_ = lista ? lista->currentText() : QString();
    if (legendaTipo_.isEmpty()) legendaTipo_ = QString::fromStdString(Campo("DESCRICAO_MODALIDADE").AsString());
    PageControl1->setCurrentWidget(TabSantander);
    AplicaTela(tela::Santander());
    const db::Field& favorecido = CampoTitulo("CODIGO_FAVORECIDO");
    // The payee bank fields open only when the kind is not "01" and the title has no payee of its
    // own (null or 0). For example, kind "03" with payee 0 enables them.
    const bool proprio = favorecido.IsNull() || favorecido.AsFloat() == 0;
    const bool banco = Campo("MODALIDADE_PAGAMENTO").AsString() != "01" && proprio;
    dbeCodBancoFornSantander->setEnabled(banco);
    psqBancoSantander1->setEnabled(banco);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraCitibank() {
    AplicaTela(tela::Citibank());
    // The branch exit runs only when the TabCreditoCCCtb tab is visible after the table has
    // applied.
    if (ui::AbaVisivel(pgFormaLancCtb, Controle(QStringLiteral("TabCreditoCCCtb"))))
        dbeFilialCitiBankExit();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FavorecidoPadrao() {
    // Outside editing, nothing is filled. Rules that check novo run only on inserts; the Itaú
    // rules run on any edited row.
    if (!Editando()) return;
    const bool novo = Inserindo();
    // A direct sheet of PageControl1 has a stacked widget as its parent and the tab widget above
    // that, so its tab's visibility decides. Any other control goes by its own hidden flag.
    const auto visivel = [this](const char* nome) {
        QWidget* w = Controle(QString::fromLatin1(nome));
        if (w->parentWidget() && w->parentWidget()->parentWidget() == PageControl1)
            return ui::AbaVisivel(PageControl1, w);
        return !w->isHidden();
    };
    const auto algum = [&](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            if (visivel(n)) return true;
        return false;
    };
    const auto copia = [this](const char* coluna, const char* doTitulo) {
        Campo(coluna).SetValue(CampoTitulo(doTitulo).AsValue());
    };
    const bool itau = visivel("pnlFavorecidoItau");
    // A new row takes the supplier's name where a page shows it.
    if (novo && Vazio(Campo("RAZAO_SOCIAL_FAVORECIDO")) &&
        algum({"pnlFavorecidoBradesco", "pnlFavorecidoBB", "pnlFavorecidoReal", "pnlFavorecidoSantander",
               "pnlFavorecidoUnb", "pnlFavorecidoCtb", "PnlFavorecidoSicoob", "TabBradesco", "TabBradescoCNAB240",
               "TabHSBC"}))
        copia("RAZAO_SOCIAL_FAVORECIDO", "RAZAO_SOCIAL_FORNECEDOR");
    // The Itaú payer is the local company and the drawer the favoured party, on any row.
    if (itau) {
        // The query is closed before the parameter is bound again, so each open reads the current
        // title's local company.
        Q_EmpresaLocal.Close();
        Q_EmpresaLocal.ParamByName("codigo_empresa").SetValue(CampoTitulo("CODIGO_EMPRESA_LOCAL").AsValue());
        Q_EmpresaLocal.Open();
        if (Vazio(Campo("RAZAO_SOCIAL_SACADOR")))
            Campo("RAZAO_SOCIAL_SACADOR").SetValue(Campo("RAZAO_SOCIAL_FAVORECIDO").AsValue());
        // When the local company has no row, the payer fields are left as they are.
        if (!Q_EmpresaLocal.IsEmpty() && Vazio(Campo("RAZAO_SOCIAL_PAGADOR"))) {
            Campo("RAZAO_SOCIAL_PAGADOR").SetValue(Q_EmpresaLocal.FieldByName("razao_social").AsValue());
            Campo("TIPO_PESSOA_PAGADOR").SetValue(Q_EmpresaLocal.FieldByName("tipo_pessoa").AsValue());
            Campo("CNPJ_CPF_PAGADOR").SetValue(Q_EmpresaLocal.FieldByName("cgc").AsValue());
        }
    }
    // A new row takes the supplier's identity where a page shows it.
    if (novo && Vazio(Campo("CNPJ_CPF_FAVORECIDO")) &&
        algum({"TabHSBC", "TabBradesco", "pnlDadosFavorecidoBB", "pnlDadosFavorecidoReal", "pnlDadosFavorecidoUnb",
               "pnlDadosFavorecidoCtb", "pnlFavorecidoSantander", "pnlFavorecidoBradesco", "PnlFavorecidoSicoob"})) {
        copia("TIPO_PESSOA_FAVORECIDO", "TIPO_PESSOA_FORNECEDOR");
        copia("CNPJ_CPF_FAVORECIDO", "CGC_FORNECEDOR");
    }
    // The drawer's identity is the favoured party's; a kind without a favoured party leaves the drawer's person type
    // as the row holds it.
    if (itau && Vazio(Campo("CNPJ_CPF_SACADOR"))) {
        // The drawer identity is filled only when it is empty, and only for Itaú, from whatever
        // the favoured columns hold at this point.
        if (!Vazio(Campo("TIPO_PESSOA_FAVORECIDO")))
            Campo("TIPO_PESSOA_SACADOR").SetValue(Campo("TIPO_PESSOA_FAVORECIDO").AsValue());
        Campo("CNPJ_CPF_SACADOR").SetValue(Campo("CNPJ_CPF_FAVORECIDO").AsValue());
    }
    // A title paying a payee of its own gives a new row that payee and its account.
    const db::Field& favorecido = CampoTitulo("CODIGO_FAVORECIDO");
    // This block runs after the supplier copies, so a title with its own payee overwrites the
    // name, person type and identity a new row took from the supplier.
    if (novo && !favorecido.IsNull() && favorecido.AsFloat() != 0) {
        copia("TIPO_PESSOA_FAVORECIDO", "TIPO_PESSOA_FORNECEDOR");
        Campo("CNPJ_CPF_FAVORECIDO").SetAsString(CampoTitulo("CGC_FAVORECIDO").AsString());
        copia("CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO_FAVORECIDO_CCE");
        copia("CODIGO_AGENCIA_FORNECEDOR", "AGENCIA_FAVORECIDO_CCE");
        copia("CONTA_CORRENTE_FORNECEDOR", "CONTA_FAVORECIDO_CCE");
        copia("DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_CCE");
        copia("DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_FAVORECIDO_CCE");
        copia("RAZAO_SOCIAL_FAVORECIDO", "RAZAO_FAVORECIDO");
        NomeBancoFavorecido();
    }
    // A new row keeps no name or identity its page hides.
    if (!novo) return;
    // With a null or unknown bank, pagina is nullptr and no guard applies.
    const char* pagina = tela::PaginaDoBanco(Campo("CODIGO_BANCO_MODALIDADE").AsInteger(),
                                             leiaute_pagfor == QLatin1String("CNAB 240"));
    for (const Guarda& g : kGuardas) {
        if (!pagina || std::string_view(g.pagina) != pagina) continue;
        // The columns are set to an empty string rather than cleared, and only when their control
        // is hidden on the current bank's page.
        if (!Campo("RAZAO_SOCIAL_FAVORECIDO").IsNull() && !visivel(g.nome)) Campo("RAZAO_SOCIAL_FAVORECIDO").SetAsString("");
        if (!Campo("CNPJ_CPF_FAVORECIDO").IsNull() && !visivel(g.identidade)) {
            Campo("TIPO_PESSOA_FAVORECIDO").SetAsString("");
            Campo("CNPJ_CPF_FAVORECIDO").SetAsString("");
        }
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConectaTelaModalidade() {
    // The query text is set once here and never changes afterwards.
    Q_EmpresaLocal.SQL().SetText(kSqlEmpresaLocal);
    ui::connectGuarded(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        // A tab change reconfigures the screen only while the window is visible and
        // mostrandoBanco_ is false.
        if (isVisible() && !mostrandoBanco_) ConfiguraTelaModalidade();
    });
}

}  // namespace kavri
