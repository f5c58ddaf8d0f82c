// The controls that the screen configuration shows, hides and enables beyond
// the pages' own: the favoured blocks with their identity sub-panels, the tax
// panels (the FGTS ones with the identification, the Conectividade Social
// seal and its digit), the service-type groups and the FGTS boxes.
#include <QBoxLayout>
#include <QCheckBox>
#include <stdexcept>

#include "ModalidadeFolha.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kavri {
namespace {

// The row layout holding `w` and the column layout holding that row.
std::pair<QBoxLayout*, QBoxLayout*> LinhaDe(QWidget* w) {
    auto* coluna = qobject_cast<QBoxLayout*>(w->parentWidget()->layout());
    if (coluna)
        for (int i = 0; i < coluna->count(); ++i)
            if (auto* linha = qobject_cast<QBoxLayout*>(coluna->itemAt(i)->layout()); linha && linha->indexOf(w) >= 0)
                return {coluna, linha};
    throw std::logic_error("no row holds " + w->objectName().toStdString());
}

// A panel whose controls stand side by side from its left edge, each label beside its field however wide the
// panel grows.
QFrame* Quadro(QWidget* pai, const QString& nome) {
    auto* q = new QFrame(pai);
    q->setObjectName(nome);
    auto* l = new QHBoxLayout(q);
    l->setContentsMargins(2, 2, 2, 2);
    l->addStretch(1);
    return q;
}

// `w` after the controls the panel already holds.
void PoeNoQuadro(QFrame* quadro, QWidget* w) {
    auto* l = qobject_cast<QHBoxLayout*>(quadro->layout());
    l->insertWidget(l->count() - 1, w);
}

// The widgets of the row of `primeiro`, from it to `ultimo` (or to the row's end), moved into `destino`.
void Move(QWidget* primeiro, QWidget* ultimo, QFrame* destino) {
    QBoxLayout* linha = LinhaDe(primeiro).second;
    std::vector<QWidget*> ws;
    bool dentro = false;
    for (int i = 0; i < linha->count(); ++i) {
        QWidget* w = linha->itemAt(i)->widget();
        if (!w) continue;
        if (w == primeiro) dentro = true;
        if (dentro) ws.push_back(w);
        if (w == ultimo) break;
    }
    for (QWidget* w : ws) PoeNoQuadro(destino, w);
}

// The label right before `w` in its row.
QWidget* RotuloAntes(QWidget* w) {
    QBoxLayout* linha = LinhaDe(w).second;
    const int i = linha->indexOf(w);
    return i > 0 ? qobject_cast<QLabel*>(linha->itemAt(i - 1)->widget()) : nullptr;
}

// The rows of a sheet; a sheet without any yet gets them as every sheet does, from its top down.
QVBoxLayout* Colunas(QWidget* folha) {
    if (!folha->layout()) Folha(folha, nullptr);
    return qobject_cast<QVBoxLayout*>(folha->layout());
}

// A new row of a sheet, above the stretch that the sheet's rows end with.
void Poe(QWidget* folha, QWidget* w) {
    QVBoxLayout* colunas = Colunas(folha);
    const int n = colunas->count();
    const bool esticado = n > 0 && colunas->itemAt(n - 1)->spacerItem();
    colunas->insertWidget(esticado ? n - 1 : n, w);
}

struct Bloco {
    const char* nome;        // the favoured name edit
    const char* bloco;
    const char* identidade;  // nullptr: the block has none
    const char* abas;        // the page control the block goes above; nullptr: it stays in its sheet
};

constexpr Bloco kBlocos[] = {
    {"dbeFavorecidoBB", "pnlFavorecidoBB", "pnlDadosFavorecidoBB", "pgFormaLancBB"},
    {"dbeFavorecidoSantander", "pnlFavorecidoSantander", "pnlDadosFavorecidoSantander", "pgFormaLancSantander"},
    {"dbeFavorecidoBradesco", "pnlFavorecidoBradesco", "pnlDadosFavorecidoBradesco", "pgFormaLancBradesco"},
    {"dbeFavorecidoItau", "pnlFavorecidoItau", "pnlDadosFavorecidoItau", "pgFormaLancItau"},
    {"dbeFavorecidoReal", "pnlFavorecidoReal", "pnlDadosFavorecidoReal", "pgFormaLancReal"},
    {"dbeFavorecidoUnb", "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb", "pgFormaLancUnb"},
    {"dbeFavorecidoCtb", "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb", "pgFormaLancCtb"},
    {"dbeFavorecidoSicoob", "PnlFavorecidoSicoob", "PnlFavorecidoCPF_CNPJSicoob", nullptr},
    {"edtBanrisulFavorecido", "PnlBanrisulFavorecido", nullptr, nullptr},
    {"edtSafraFavorecido", "PnlSafraFavorecido", nullptr, nullptr},
    {"edtSofisaFavorecido", "pnlSofisaFavorecido", nullptr, nullptr},
};

// An edit of a panel of a sheet, on `coluna`, with its label (named when `rotulo` is) before it; rows naming the
// panel of the row before put their edit beside that row's. `tamanho`: the most characters the column takes, where
// the edit limits them and is as wide as they need.
struct PainelCampo {
    const char* folha;
    const char* painel;
    const char* rotulo;
    const char* texto;
    const char* edit;
    const char* coluna;
    int tamanho = 0;
};

constexpr PainelCampo kPaineis[] = {
    {"TabTributoBB", "pnlDataExercicioBB", "lblExercicioBB", "Exercício", "dbeExercicioBB", "EXERCICIO"},
    {"TabTributoBB", "pnlParcelaTributoBB", nullptr, "N° Parcela", "dbeParcelaTributoBB", "NUMERO_PARCELA_NOTIFICACAO"},
    {"TabTributoBB", "pnlReceitaTributoBB", nullptr, "Receita Bruta", "dbeReceitaTributoBB", "VALOR_RECEITA_BRUTA_ACUMULADA"},
    {"TabTributoBB", "pnlValorOutrasEntidadesBB", nullptr, "Outras Entidades", "dbeOutrasEntidadesBB", "VALOR_OUTRAS_ENTIDADES"},
    {"TabTributoBB", "pnlIeTributoBB", nullptr, "Inscrição Estadual", "dbeIeTributoBB", "INSCRICAO_ESTADUAL"},
    {"TabTributoBB", "pnlDividaAtivaTributoBB", nullptr, "Dívida Ativa", "dbeDividaAtivaBB", "CODIGO_DIVIDA_ATIVA"},
    {"TabTributoBB", "pnlTipoServicoTributoBB", nullptr, "Tipo de Serviço", "dbeTipoServicoTributoBB", "FINALIDADE_DOC"},
    {"TabTributoBB", "pnlFGTSBB", nullptr, "Identificador FGTS", "dbeIdFgtsBB", "ID_FGTS", 20},
    {"TabTributoBB", "pnlFGTSBB", nullptr, "Lacre Conect. Social", "dbeLacreFgtsBB", "NUMERO_LACRE_CONECT_SOCIAL", 20},
    {"TabTributoBB", "pnlFGTSBB", nullptr, "Dígito Lacre", "dbeDigitoLacreFgtsBB", "DIGITO_LACRE_CONECT_SOCIAL", 2},
    {"TabTributoReal", "pnlDataExercicio", "lblExercicio", "Exercício", "dbeExercicioReal", "EXERCICIO"},
    {"TabTributoReal", "pnlParcelaTributoReal", nullptr, "N° Parcela", "dbeParcelaTributoReal", "NUMERO_PARCELA_NOTIFICACAO"},
    {"TabTributoReal", "pnlReceitaTributoReal", nullptr, "Receita Bruta", "dbeReceitaTributoReal", "VALOR_RECEITA_BRUTA_ACUMULADA"},
    {"TabTributoReal", "pnlValorOutrasEntidadesReal", nullptr, "Outras Entidades", "dbeOutrasEntidadesReal", "VALOR_OUTRAS_ENTIDADES"},
    {"TabTributoReal", "pnlIeTributoReal", nullptr, "Inscrição Estadual", "dbeIeTributoReal", "INSCRICAO_ESTADUAL"},
    {"TabTributoReal", "pnlDividaAtivaTributoReal", nullptr, "Dívida Ativa", "dbeDividaAtivaReal", "CODIGO_DIVIDA_ATIVA"},
    {"TabTributoReal", "pnlTipoServicoTributoReal", nullptr, "Tipo de Serviço", "dbeTipoServicoTributoReal", "FINALIDADE_DOC"},
    {"TabTributoReal", "pnlFGTSReal", nullptr, "Identificador FGTS", "dbeIdFgtsReal", "ID_FGTS", 20},
    {"TabTributoReal", "pnlFGTSReal", nullptr, "Lacre Conect. Social", "dbeLacreFgtsReal", "NUMERO_LACRE_CONECT_SOCIAL", 20},
    {"TabTributoReal", "pnlFGTSReal", nullptr, "Dígito Lacre", "dbeDigitoLacreFgtsReal", "DIGITO_LACRE_CONECT_SOCIAL", 2},
    {"TabTributoReal", "pnlReferenciaTributoReal", "lblReferenciaTributo", "Nº Referência", "dbeReferenciaTributo", "NUMERO_REFERENCIA_TRIBUTO"},
    {"TabIpvaReal", "pnlParcelaIpvaReal", nullptr, "N° Parcela", "dbeParcelaIpvaReal", "NUMERO_PARCELA_NOTIFICACAO"},
    {"TabTributoUnb", "pnlDataExercicioUnb", "lblExercicioUnb", "Exercício", "dbeExercicioUnb", "EXERCICIO"},
    {"TabTributoUnb", "pnlParcelaTributoUnb", nullptr, "N° Parcela", "dbeParcelaTributoUnb", "NUMERO_PARCELA_NOTIFICACAO"},
    {"TabTributoUnb", "pnlReceitaTributoUnb", nullptr, "Receita Bruta", "dbeReceitaTributoUnb", "VALOR_RECEITA_BRUTA_ACUMULADA"},
    {"TabTributoUnb", "pnlValorOutrasEntidadesUnb", nullptr, "Outras Entidades", "dbeOutrasEntidadesUnb", "VALOR_OUTRAS_ENTIDADES"},
    {"TabTributoUnb", "pnlIeTributoUnb", nullptr, "Inscrição Estadual", "dbeIeTributoUnb", "INSCRICAO_ESTADUAL"},
    {"TabTributoUnb", "pnlDividaAtivaTributoUnb", nullptr, "Dívida Ativa", "dbeDividaAtivaUnb", "CODIGO_DIVIDA_ATIVA"},
    {"TabTributoUnb", "pnlTipoServicoTributoUnb", nullptr, "Tipo de Serviço", "dbeTipoServicoTributoUnb", "FINALIDADE_DOC"},
    {"TabTributoUnb", "pnlTipoDocumentoTribUnb", nullptr, "Tipo de Documento", "dbeTipoDocumentoTribUnb", "TIPO_DOCUMENTO"},
    {"TabTributoUnb", "pnlFGTSUnb", nullptr, "Identificador FGTS", "dbeIdFgtsUnb", "ID_FGTS", 20},
    {"TabTributoUnb", "pnlFGTSUnb", nullptr, "Lacre Conect. Social", "dbeLacreFgtsUnb", "NUMERO_LACRE_CONECT_SOCIAL", 20},
    {"TabTributoUnb", "pnlFGTSUnb", nullptr, "Dígito Lacre", "dbeDigitoLacreFgtsUnb", "DIGITO_LACRE_CONECT_SOCIAL", 2},
    {"TabTributoUnb", "pnlReferenciaTributoUnb", "lblReferenciaTributoUnb", "Nº Referência", "dbeReferenciaTributoUnb", "NUMERO_REFERENCIA_TRIBUTO"},
    {"TabTributoSantander", "pnlDataExercicioSantander", "lblExercicioSantander", "Exercício", "dbeExercicioSantander", "EXERCICIO"},
    {"TabTributoSantander", "pnlParcelaTributoSantander", nullptr, "N° Parcela", "dbeParcelaTributoSantander", "NUMERO_PARCELA_NOTIFICACAO"},
    {"TabTributoSantander", "pnlReceitaTributoSantander", nullptr, "Receita Bruta", "dbeReceitaTributoSantander", "VALOR_RECEITA_BRUTA_ACUMULADA"},
    {"TabTributoSantander", "pnlValorOutrasEntidadesSantander", nullptr, "Outras Entidades", "dbeOutrasEntidadesSantander", "VALOR_OUTRAS_ENTIDADES"},
    {"TabTributoSantander", "pnlIeTributoSantander", nullptr, "Inscrição Estadual", "dbeIeTributoSantander", "INSCRICAO_ESTADUAL"},
    {"TabTributoSantander", "pnlDividaAtivaTributoSantander", nullptr, "Dívida Ativa", "dbeDividaAtivaSantander", "CODIGO_DIVIDA_ATIVA"},
    {"TabTributoSantander", "pnlTipoServicoTributoSantander", nullptr, "Tipo de Serviço", "dbeTipoServicoTributoSantander", "FINALIDADE_DOC"},
    {"TabTributoSantander", "pnlReferenciaTributoSantander", "lblReferenciaTributoSantander", "Nº Referência", "dbeReferenciaTributoSantander", "NUMERO_REFERENCIA_TRIBUTO"},
    {"TabCreditoCCSantander", "pnlFGTSSantander", nullptr, "Identificador FGTS", "dbeIdFgtsSantander", "ID_FGTS", 20},
    {"TabCreditoCCSantander", "pnlFGTSSantander", nullptr, "Lacre Conect. Social", "dbeLacreFgtsSantander", "NUMERO_LACRE_CONECT_SOCIAL", 20},
    {"TabCreditoCCSantander", "pnlFGTSSantander", nullptr, "Dígito Lacre", "dbeDigitoLacreFgtsSantander", "DIGITO_LACRE_CONECT_SOCIAL", 2},
    {"TabCreditoCCSantander", "pnlTipoContaSantander", nullptr, "Tipo de Conta", "dbeTipoContaSantander", "TIPO_CONTA"},
    {"TabCreditoCCSantander", "pnlTipoServicoSantander", nullptr, "Tipo de Serviço", "dbeTipoServicoSantander", "FINALIDADE_DOC"},
    {"TabTributoBradesco", "pnlDataExercicioBradesco", "lblExercicioBradesco", "Exercício", "dbeExercicioBradesco", "EXERCICIO"},
    {"TabTributoBradesco", "pnlParcelaTributoBradesco", nullptr, "N° Parcela", "dbeParcelaTributoBradesco", "NUMERO_PARCELA_NOTIFICACAO"},
    {"TabTributoBradesco", "pnlReceitaTributoBradesco", nullptr, "Receita Bruta", "dbeReceitaTributoBradesco", "VALOR_RECEITA_BRUTA_ACUMULADA"},
    {"TabTributoBradesco", "pnlValorOutrasEntidadesBradesco", nullptr, "Outras Entidades", "dbeOutrasEntidadesBradesco", "VALOR_OUTRAS_ENTIDADES"},
    {"TabTributoBradesco", "pnlIeTributoBradesco", nullptr, "Inscrição Estadual", "dbeIeTributoBradesco", "INSCRICAO_ESTADUAL"},
    {"TabTributoBradesco", "pnlDividaAtivaTributoBradesco", nullptr, "Dívida Ativa", "dbeDividaAtivaBradesco", "CODIGO_DIVIDA_ATIVA"},
    {"TabTributoBradesco", "pnlHonorarioBradesco", nullptr, "Honorários", "dbeHonorarioBradesco", "VALOR_HONORARIO"},
    {"TabTributoBradesco", "pnlTipoServicoTributoBradesco", nullptr, "Tipo de Serviço", "dbeTipoServicoTributoBradesco", "FINALIDADE_DOC"},
    {"TabTributoBradesco", "pnlNumReferenciaBradesco", nullptr, "Nº Referência", "dbeNumReferenciaBradesco", "NUMERO_REFERENCIA_TRIBUTO"},
    // The FGTS panels of the Bradesco "CNAB 240" and Itaú tax sheets: no kind shows or hides them.
    {"TabTributoBradesco", "Panel23", nullptr, "Identificador FGTS", "dbeIdFgtsBradesco", "ID_FGTS", 20},
    {"TabTributoBradesco", "Panel23", nullptr, "Lacre Conect. Social", "dbeLacreFgtsBradesco", "NUMERO_LACRE_CONECT_SOCIAL", 20},
    {"TabTributoBradesco", "Panel23", nullptr, "Dígito Lacre", "dbeDigitoLacreFgtsBradesco", "DIGITO_LACRE_CONECT_SOCIAL", 2},
    {"TabTributoItau", "pnlDataExercicioItau", "lblExercicioItau", "Exercício", "dbeExercicioItau", "EXERCICIO"},
    {"TabTributoItau", "pnlParcelaTributoItau", nullptr, "N° Parcela", "dbeParcelaTributoItau", "NUMERO_PARCELA_NOTIFICACAO"},
    {"TabTributoItau", "pnlReceitaTributoItau", nullptr, "Receita Bruta", "dbeReceitaTributoItau", "VALOR_RECEITA_BRUTA_ACUMULADA"},
    {"TabTributoItau", "pnlValorOutrasEntidadesItau", nullptr, "Outras Entidades", "dbeOutrasEntidadesItau", "VALOR_OUTRAS_ENTIDADES"},
    {"TabTributoItau", "pnlIeTributoItau", nullptr, "Inscrição Estadual", "dbeIeTributoItau", "INSCRICAO_ESTADUAL"},
    {"TabTributoItau", "pnlDividaAtivaTributoItau", nullptr, "Dívida Ativa", "dbeDividaAtivaItau", "CODIGO_DIVIDA_ATIVA"},
    {"TabTributoItau", "pnlHonorarioItau", nullptr, "Honorários", "dbeHonorarioItau", "VALOR_HONORARIO"},
    {"TabTributoItau", "pnlTipoServicoTributoItau", nullptr, "Tipo de Serviço", "dbeTipoServicoTributoItau", "FINALIDADE_DOC"},
    {"TabTributoItau", "pnlNumReferenciaItau", nullptr, "Nº Referência", "dbeNumReferenciaItau", "NUMERO_REFERENCIA_TRIBUTO"},
    {"TabTributoItau", "pnlFGTSItau", nullptr, "Identificador FGTS", "dbeIdFgtsItau", "ID_FGTS", 20},
    {"TabTributoItau", "pnlFGTSItau", nullptr, "Lacre Conect. Social", "dbeLacreFgtsItau", "NUMERO_LACRE_CONECT_SOCIAL", 20},
    {"TabTributoItau", "pnlFGTSItau", nullptr, "Dígito Lacre", "dbeDigitoLacreFgtsItau", "DIGITO_LACRE_CONECT_SOCIAL", 2},
};

// Account edits of the pages' credit sheets under the names the rules give them.
constexpr std::pair<const char*, const char*> kNomesConta[] = {
    {"dbeAgenciaBB", "dbAgFornBB"},           {"dbeDigitoAgenciaBB", "dbDigAgFornBB"},
    {"dbeContaBB", "dbCcFornBB"},             {"dbeDigitoContaBB", "dbDigCcFornBB"},
    {"dbeContaReal", "dbCcFornReal"},         {"dbeDigitoContaReal", "dbDigCcFornReal"},
    {"dbeAgenciaBradesco240", "dbAgFornBradesco"}, {"dbeDigitoAgenciaBradesco240", "dbDigAgFornBradesco"},
    {"dbeContaBradesco240", "dbCcFornBradesco"},   {"dbeDigitoContaBradesco240", "dbDigCcFornBradesco"},
    {"dbeAgenciaItau", "dbAgFornItau"},       {"dbeDigitoAgenciaItau", "dbDigAgFornItau"},
    {"dbeContaItau", "dbCcFornItau"},         {"dbeDigitoContaItau", "dbDigCcFornItau"},
};
// Labels named after the edit they precede.
constexpr std::pair<const char*, const char*> kRotulosConta[] = {
    {"dbAgFornBradesco", "lblAgFornBradesco"}, {"dbDigAgFornBradesco", "lblDigAgFornBradesco"},
    {"dbCcFornBradesco", "lblContaFornBradesco"}, {"dbDigCcFornBradesco", "lblDigContaFornBradesco"},
    {"dbAgFornItau", "lblAgFornItau"},         {"dbDigAgFornItau", "lblDigAgFornItau"},
    {"dbCcFornItau", "lblContaFornItau"},      {"dbDigCcFornItau", "lblDigContaFornItau"},
};

const QStringList kServicoDup{QStringLiteral("Fornecedores"), QStringLiteral("Diversos"), QStringLiteral("Tributos")};
const QStringList kServicoDupValores{QStringLiteral("20"), QStringLiteral("98"), QStringLiteral("22")};

}  // namespace

QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::Controle(const QString& nome) const {
    auto* w = findChild<QWidget*>(nome);
    if (!w) throw std::logic_error("no control " + nome.toStdString());
    return w;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTelaModalidade() {
    for (const auto& [antes, depois] : kNomesConta) Controle(QString::fromLatin1(antes))->setObjectName(QString::fromLatin1(depois));
    for (const auto& [edit, rotulo] : kRotulosConta)
        RotuloAntes(Controle(QString::fromLatin1(edit)))->setObjectName(QString::fromLatin1(rotulo));

    for (const Bloco& b : kBlocos) {
        QWidget* nome = Controle(QString::fromLatin1(b.nome));
        QWidget* rotulo = RotuloAntes(nome);
        QWidget* pai = b.abas ? Controle(QString::fromLatin1(b.abas))->parentWidget() : nome->parentWidget();
        QFrame* bloco = Quadro(pai, QString::fromLatin1(b.bloco));
        const auto [coluna, linha] = LinhaDe(b.abas ? Controle(QString::fromLatin1(b.abas)) : nome);
        const int onde = coluna->indexOf(linha);
        QWidget* seguinte = nullptr;
        {
            const int i = LinhaDe(nome).second->indexOf(nome);
            QLayoutItem* depois = LinhaDe(nome).second->itemAt(i + 1);
            seguinte = depois ? depois->widget() : nullptr;
        }
        Move(rotulo ? rotulo : nome, nome, bloco);
        if (b.identidade) {
            QFrame* identidade = Quadro(bloco, QString::fromLatin1(b.identidade));
            if (seguinte) Move(seguinte, nullptr, identidade);
            PoeNoQuadro(bloco, identidade);
        }
        if (b.abas) {
            auto* nova = new QHBoxLayout;
            nova->addWidget(bloco);
            coluna->insertLayout(onde, nova);
        } else {
            linha->insertWidget(0, bloco);
        }
    }

    QFrame* quadro = nullptr;
    for (const PainelCampo& p : kPaineis) {
        if (!quadro || quadro->objectName() != QLatin1String(p.painel)) {
            QWidget* folha = Controle(QString::fromLatin1(p.folha));
            quadro = Quadro(folha, QString::fromLatin1(p.painel));
            Poe(folha, quadro);
        }
        auto* rotulo = new QLabel(QString::fromUtf8(p.texto), quadro);
        if (p.rotulo) rotulo->setObjectName(QString::fromLatin1(p.rotulo));
        auto* edit = new ui::DBEdit(quadro);
        edit->setObjectName(QString::fromLatin1(p.edit));
        edit->SetDataSource(DS_Titulo_Modalidade);
        edit->SetDataField(QString::fromLatin1(p.coluna));
        if (p.tamanho) {
            edit->setMaxLength(p.tamanho);
            edit->setFixedWidth(LarguraDigitos(edit, p.tamanho));
        }
        PoeNoQuadro(quadro, rotulo);
        PoeNoQuadro(quadro, edit);
    }

    // A new panel on its own row of a sheet.
    const auto painel = [this](const char* folha, const QString& nome = QString()) {
        Folha f(new QFrame(Controle(QString::fromLatin1(folha))), DS_Titulo_Modalidade);
        f.widget()->setObjectName(nome);
        Poe(Controle(QString::fromLatin1(folha)), f.widget());
        return f;
    };
    // The slip service-type groups of the slip sheets.
    const auto grupo = [&painel](const char* folha, const char* nome, const QString& legenda, const QStringList& itens,
                                 const QStringList& valores) {
        return painel(folha).Grupo(QString::fromLatin1(nome), legenda, "FINALIDADE_DOC", itens, valores);
    };
    for (const char* folha : {"TabDupBancariaBB", "TabDupBancariaReal", "TabDupBancariaBradesco", "TabDupBancariaItau"}) {
        const QString nome = QString::fromLatin1(folha).replace(QLatin1String("TabDupBancaria"), QLatin1String("rgTipoServicoDup"));
        grupo(folha, nome.toLatin1().constData(), QStringLiteral("Tipo de Serviço"), kServicoDup, kServicoDupValores);
    }

    // Service-type groups of the credit sheets.
    painel("TabCreditoCCBB", QStringLiteral("pnlTipoServPagBB"))
        .Grupo(QStringLiteral("rgTipoServicoBB"), QStringLiteral("Tipo de Serviço"), "FINALIDADE_DOC",
               {QStringLiteral("Pagamento a Fornecedores"), QStringLiteral("Pagamento de Salários"),
                QStringLiteral("Diversos")},
               {QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("98")});
    grupo("TabCreditoCCUnb", "rgCamaraCompensacaoUnb", QStringLiteral("Câmara de Compensação"),
          {QStringLiteral("DOC"), QStringLiteral("TED"), QStringLiteral("TED Especial")},
          {QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("8")})
        ->SetDataField(QStringLiteral("CODIGO_COMPENSACAO"));
    grupo("TabCreditoCCUnb", "rgTipoServicoUnb", QStringLiteral("Tipo de Serviço"),
          {QStringLiteral("Salários"), QStringLiteral("Fornecedores"), QStringLiteral("Terceiros"),
           QStringLiteral("Serviços"), QStringLiteral("Ordem de Pagamento"), QStringLiteral("Cheque Administrativo")},
          {"1", "2", "3", "4", "7", "8"});
    {
        Folha f = painel("TabCreditoCCBradesco", QStringLiteral("pnlTipoServicoBradesco"));
        TipoPagamentoPix(f, QStringLiteral("rgTipoServicoBradesco"));
    }
    grupo("TabCreditoCCItau", "rgTipoServicoItau", cxDBRG_itau_pix->title(), cxDBRG_itau_pix->Items(),
          cxDBRG_itau_pix->Values);
    // Panels around controls the pages already have.
    const auto envolve = [this](const char* primeiro, const char* ultimo, const char* nome) {
        QWidget* w = Controle(QString::fromLatin1(primeiro));
        QWidget* inicio = RotuloAntes(w) ? RotuloAntes(w) : w;
        QBoxLayout* linha = LinhaDe(w).second;
        const int onde = linha->indexOf(inicio);
        QFrame* painel = Quadro(w->parentWidget(), QString::fromLatin1(nome));
        Move(inicio, ultimo ? Controle(QString::fromLatin1(ultimo)) : nullptr, painel);
        linha->insertWidget(onde, painel);
    };
    envolve("edtObservacaoPagFor", "edtObservacaoPagFor", "pnlObservacao");
    envolve("rgCamaraCompensacaoSantander", "rgCamaraCompensacaoSantander", "pnlCamaraCompensacaoSantander");
    envolve("dbeFilialCitiBank", nullptr, "pnlFilialCCCtb");
    envolve("dbtCodigoPagamentoBradesco", nullptr, "pnlCodigoPagamentoBradesco");
    envolve("dbtCodigoPagamentoItau", nullptr, "pnlCodigoPagamento");
}

}  // namespace kavri
