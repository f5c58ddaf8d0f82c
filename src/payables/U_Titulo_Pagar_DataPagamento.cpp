#include "U_Titulo_Pagar_DataPagamento.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ReciboLayouts.h"
#include "ReciboTabela.h"
#include "U_Titulo_Pagar_DataPagamento_Consultas.h"
#include "framework/LocalClock.h"
#include "framework/Manipuladores.h"
#include "framework/U_Extenso.h"
#include "framework/U_Preview.h"
#include "framework/U_RotinasBD.h"
#include "ui/Dialogs.h"
#include "ui/FieldText.h"
#include "ui/Formats.h"

namespace kavri {

namespace {
const QString kInformeData = QStringLiteral("Informe uma data válida !");
const QString kSelecione = QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !");
const QString kSemPagamentoData = QStringLiteral("Não existe Pagamento nesta data!");
const QString kReferente = QStringLiteral("referente ao pagamento do(s):");
const QString kQuitacao = QStringLiteral(
    "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ");
const QString kSemQuitacao = QStringLiteral("Por ser verdade, firmo o presente recibo. ");
constexpr int kMaxFormasC = 4;

QString Texto(const db::Query& q, const char* campo) { return ui::toQ(q.FieldByName(campo).AsString()); }
QString Valor(db::Money m) { return ui::FormatDecimal(QStringLiteral("#,0.00;-#,0.00"), m.ToString()); }
QString Extenso(db::Money m) { return QStringLiteral("(") + TExtenso().Extenso(m) + QStringLiteral(")"); }

// The amount in figures and words, and the sentence that declares it received.
void DefineValor(ReciboTabela& t, db::Money m) {
    t.Define(QStringLiteral("VALOR"), Valor(m));
    t.Define(QStringLiteral("EXTENSO"), Extenso(m));
    t.Define(QStringLiteral("IMPORTANCIA"),
             QStringLiteral("a importância líquida de R$ ") + Valor(m) + QLatin1Char(' ') + Extenso(m));
}

// "Campinas, 05 de março de 2025".
QString CidadeData(const QString& cidade, const QString& data) { return cidade + QStringLiteral(", ") + data; }

void Reabre(db::Query& q) {
    q.Close();
    q.Open();
}
}  // namespace

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(QWidget* parent)
    : TFilter(parent),
      tabelaA_(std::make_unique<ReciboTabela>()),
      tabelaB_(std::make_unique<ReciboTabela>()),
      tabelaC_(std::make_unique<ReciboTabela>()),
      tabelaD_(std::make_unique<ReciboTabela>()),
      tabelaE_(std::make_unique<ReciboTabela>()),
      tabelaF_(std::make_unique<ReciboTabela>()) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_DataPagamento"));
    setWindowTitle(QStringLiteral("Informe a data"));
    auto* rotulo = new QLabel(QStringLiteral("Data Pagamento"), Panel_Client);
    data_pagamento = new QLineEdit(Panel_Client);
    data_pagamento->setObjectName(QStringLiteral("data_pagamento"));
    data_pagamento->setInputMask(QStringLiteral("99/99/9999"));
    auto* linha = new QHBoxLayout(Panel_Client);
    linha->addWidget(rotulo);
    linha->addWidget(data_pagamento);
    MontaConsultas();
    MontaRelatorios();
    FormCreate();
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() = default;

void TF_Titulo_Pagar_DataPagamento::MontaConsultas() {
    const std::pair<db::Query*, std::string_view> textos[] = {
        {&Q_Empresa_Report, recibo::kSqlEmpresaReport},  {&Q_Firma, recibo::kSqlFirma},
        {&Q_Recibo, recibo::kSqlRecibo},                 {&Q_Recibo_layoutA, recibo::kSqlReciboLayoutA},
        {&Q_HistoricoPagamento, recibo::kSqlHistoricoPagamento}, {&Q_FormaPagamento, recibo::kSqlFormaPagamento},
        {&Q_Pagamento, recibo::kSqlPagamento},           {&Q_DataPagamento, recibo::kSqlDataPagamento}};
    const char* nomes[] = {"Q_Empresa_Report", "Q_Firma", "Q_Recibo", "Q_Recibo_layoutA", "Q_HistoricoPagamento",
                           "Q_FormaPagamento", "Q_Pagamento", "Q_DataPagamento"};
    int i = 0;
    for (const auto& [q, sql] : textos) {
        q->Name = nomes[i++];
        q->SQL().SetText(std::string(sql));
    }
    Q_Recibo.BeforeOpen = [this](db::Query& q) { Q_ReciboBeforeOpen(q); };
    Q_FormaPagamento.BeforeOpen = [this](db::Query& q) { Q_FormaPagamentoBeforeOpen(q); };
}

void TF_Titulo_Pagar_DataPagamento::MontaRelatorios() {
    const auto ligar = [this](report::Report& r, ReciboTabela& t, std::function<void()> preenche) {
        r.data = &t;
        r.BeforePrint = [this, preenche = std::move(preenche)] {
            CarregaLogotipos();
            preenche();
        };
    };
    recibo::MontaLayoutA(ppReport4, *tabelaA_);
    recibo::MontaLayoutBE(ppReport1, *tabelaB_, false);
    recibo::MontaLayoutC(ppReport2, *tabelaC_);
    recibo::MontaLayoutD(ppReport3, *tabelaD_);
    recibo::MontaLayoutBE(ppReport5, *tabelaE_, true);
    recibo::MontaLayoutF(ppRLayout_F, *tabelaF_);
    ligar(ppReport4, *tabelaA_, [this] { PreencheLayoutA(); });
    ligar(ppReport1, *tabelaB_, [this] { PreencheLayoutBE(*tabelaB_); });
    ligar(ppReport2, *tabelaC_, [this] { PreencheLayoutC(); });
    ligar(ppReport3, *tabelaD_, [this] { PreencheLayoutD(); });
    ligar(ppReport5, *tabelaE_, [this] { PreencheLayoutBE(*tabelaE_); });
    ligar(ppRLayout_F, *tabelaF_, [this] { PreencheLayoutF(); });
}

void TF_Titulo_Pagar_DataPagamento::FormCreate() { v_lista_valor_liquidado = QStringLiteral("N"); }

QDate TF_Titulo_Pagar_DataPagamento::Data() const { return ui::ParseDate(data_pagamento->text()); }

namespace {
// Dates the receipt queries take; others are refused in the dialog.
bool DataAceita(const QDate& d) {
    return d.isValid() && d >= QDate(1970, 1, 1) && d <= LocalNow().date().addDays(3650);
}
}  // namespace

void TF_Titulo_Pagar_DataPagamento::B_OKClick() {
    // An out-of-range date used to pass as null and print the server's date: it is refused like an empty one.
    if (!DataAceita(Data())) {
        data_pagamento->setFocus();
        MostraEPara(ui::MessageKind::Error, kInformeData);
    }
    done(QDialog::Accepted);
}

void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen(db::Query& query) {
    const QDate d = Data();
    if (DataAceita(d))
        query.ParamByName("data").SetAsDate(db::Date::FromYmd(d.year(), d.month(), d.day()));
    else
        query.ParamByName("data").SetNull(db::FieldType::Date);
    query.ParamByName("lista_valor_liquidado").SetAsString(ui::fromQ(v_lista_valor_liquidado));
}

void TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen(db::Query& query) {
    query.ParamByName("codigo_fornecedor").SetValue(Q_Recibo.FieldByName("CODIGO_FORNECEDOR").AsValue());
    query.ParamByName("lista_valor_liquidado").SetAsString(ui::fromQ(v_lista_valor_liquidado));
}

void TF_Titulo_Pagar_DataPagamento::AbreEmpresa(const db::Value& empresa) {
    for (db::Query* q : {&Q_Empresa_Report, &Q_Firma}) {
        q->Close();
        q->ParamByName("codigo_empresa").SetValue(empresa);
        q->Open();
    }
}

QDate TF_Titulo_Pagar_DataPagamento::UltimoPagamento(const db::Value& chave) {
    Q_DataPagamento.Close();
    Q_DataPagamento.ParamByName("chave").SetValue(chave);
    Q_DataPagamento.Open();
    const db::Field& data = Q_DataPagamento.FieldByName("DATA");
    return data.IsNull() ? QDate() : ui::toQDateTime(data.AsDateTime()).date();
}

db::Money TF_Titulo_Pagar_DataPagamento::ValorPago(const db::Value& favorecido) {
    Q_Pagamento.Close();
    Q_Pagamento.ParamByName("codigo_fornecedor").SetValue(favorecido);
    Q_Pagamento.ParamByName("lista_valor_liquidado").SetAsString(ui::fromQ(v_lista_valor_liquidado));
    Q_Pagamento.Open();
    return Q_Pagamento.FieldByName("VALOR_PAGO").AsMoney();
}

void TF_Titulo_Pagar_DataPagamento::Recibo(db::Query& titulos, const QList<db::Bookmark>& selecionados,
                                           QWidget* grade) {
    if (!titulos.Active() || titulos.IsEmpty()) return;
    const db::Bookmark atual = titulos.GetBookmark();
    if (!selecionados.contains(atual)) {
        if (grade) grade->setFocus();
        MostraEPara(ui::MessageKind::Information, kSelecione);
    }
    LimpaClausulaIn(0);
    for (const db::Bookmark& b : selecionados) {
        titulos.GotoBookmark(b);
        GravaClausulaIn(0, titulos.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsValue());
    }
    titulos.GotoBookmark(atual);
    AbreEmpresa(titulos.FieldByName("CODIGO_EMPRESA").AsValue());

    const QString layout = ui::toQ(db::ToText(ValorConfiguracao("IMPRIME_RECIBO_PAGAR")));
    const bool pedeData = layout == QLatin1String("LAYOUT_C") || layout == QLatin1String("LAYOUT_D");
    const bool confereValor = pedeData || layout == QLatin1String("LAYOUT_B") ||
                              layout == QLatin1String("LAYOUT_E") || layout == QLatin1String("LAYOUT_F");
    if (pedeData) {
        const QDate ultima = UltimoPagamento(titulos.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsValue());
        if (!ultima.isValid()) MostraEPara(ui::MessageKind::Warning, kSemPagamentoData);
        data_pagamento->setText(ui::FormatDate(ultima));
        if (ui::dialogs().execModal(*this) != QDialog::Accepted) return;
    }
    if (confereValor) {
        Reabre(Q_Recibo);
        if (ValorPago(Q_Recibo.FieldByName("CODIGO_FORNECEDOR").AsValue()) <= db::Money()) {
            MostraEPara(ui::MessageKind::Warning, QStringLiteral("Não existe pagamento para o título ") +
                                                      Texto(titulos, "NUMERO_TITULO") + QStringLiteral("!"));
        }
    }
    report::Report& r = Relatorio(layout);
    TF_Preview preview(this);
    preview.Execute(r);
}

report::Report& TF_Titulo_Pagar_DataPagamento::Relatorio(const QString& layout) {
    if (layout == QLatin1String("LAYOUT_B")) return ppReport1;
    if (layout == QLatin1String("LAYOUT_C")) return ppReport2;
    if (layout == QLatin1String("LAYOUT_D")) return ppReport3;
    if (layout == QLatin1String("LAYOUT_E")) return ppReport5;
    if (layout == QLatin1String("LAYOUT_F")) return ppRLayout_F;
    return ppReport4;
}

void TF_Titulo_Pagar_DataPagamento::CarregaLogotipos() {
    if (logotipoCarregado_) return;
    logotipoCarregado_ = true;
    // A logo that cannot be read leaves the receipts without it.
    if (auto logo = LogotipoEmpresa()) logotipo_ = *logo;
    for (report::Report* r : {&ppReport1, &ppReport2, &ppReport3, &ppReport5, &ppRLayout_F})
        recibo::PoeLogotipo(*r, logotipo_);
}

void TF_Titulo_Pagar_DataPagamento::LinhaBase(ReciboTabela& t) {
    t.NovaLinha();
    const db::Query& e = Q_Empresa_Report;
    const db::Query& r = Q_Recibo;
    t.Define(QStringLiteral("CODIGO_FORNECEDOR"), Texto(r, "CODIGO_FORNECEDOR") + QLatin1Char('|') +
                                                      Texto(r, "CODIGO_EMPRESA") + QLatin1Char('|') +
                                                      Texto(r, "BAIXA_LIQUIDADA"));
    t.Define(QStringLiteral("EMPRESA"), Texto(e, "RAZAO_SOCIAL"));
    t.Define(QStringLiteral("FILIAL"), Texto(e, "FILIAL"));
    t.Define(QStringLiteral("ENDERECO_EMPRESA"), Texto(e, "ENDERECO_EMPRESA"));
    t.Define(QStringLiteral("FAX"), Texto(e, "FAX"));
    t.Define(QStringLiteral("INSCRICAO_ESTADUAL"), Texto(e, "INSCRICAO_ESTADUAL"));
    t.Define(QStringLiteral("CGC_EMPRESA"), Texto(e, "CGC"));
    t.Define(QStringLiteral("FIRMA"), Texto(Q_Firma, "RAZAO_SOCIAL"));
    t.Define(QStringLiteral("REFERENTE"), kReferente);
    t.Define(QStringLiteral("NUMERO_TITULO"), Texto(r, "NUMERO_TITULO"));
    t.Define(QStringLiteral("EMISSAO"), Texto(r, "EMISSAO"));
    t.Define(QStringLiteral("VENCIMENTO"), Texto(r, "VENCIMENTO"));
    t.Define(QStringLiteral("OBSERVACAO"), Texto(r, "OBSERVACAO"));
    t.Define(QStringLiteral("CIDADE_DATA"), CidadeData(Texto(Q_Firma, "CIDADE"), Texto(r, "ATUAL_EMISSAO")));
    t.Define(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), Texto(r, "RAZAO_SOCIAL_FORNECEDOR"));
    t.Define(QStringLiteral("ENDERECO_FORNECEDOR"), Texto(r, "ENDERECO_FORNECEDOR"));
    t.Define(QStringLiteral("CIDADE_FORNECEDOR"), Texto(r, "CIDADE_FORNECEDOR"));
    t.Define(QStringLiteral("CGC"), Texto(r, "CGC"));
}

void TF_Titulo_Pagar_DataPagamento::PreencheLayoutA() {
    Reabre(Q_Recibo_layoutA);
    ReciboTabela& t = *tabelaA_;
    t.Limpa();
    const db::Query& q = Q_Recibo_layoutA;
    for (int i = 0; i < q.RecordCount(); ++i) {
        Q_Recibo_layoutA.SetRecNo(i + 1);
        t.NovaLinha();
        const db::Money valor = q.FieldByName("VALOR").AsMoney();
        t.Define(QStringLiteral("VALOR"), Valor(valor));
        t.Define(QStringLiteral("ACRESCIMOS"), Valor(q.FieldByName("ACRESCIMOS").AsMoney()));
        t.Define(QStringLiteral("DESCONTOS"), Valor(q.FieldByName("DESCONTOS").AsMoney()));
        t.Define(QStringLiteral("VALOR_LIQUIDO"), Valor(q.FieldByName("VALOR_LIQUIDO").AsMoney()));
        t.Define(QStringLiteral("EXTENSO"), Extenso(valor));
        t.Define(QStringLiteral("NUMERO_TITULO"), Texto(q, "NUMERO_TITULO"));
        t.Define(QStringLiteral("BANCO"), Texto(q, "CODIGO_BANCO"));
        t.Define(QStringLiteral("AGENCIA"), Texto(q, "CODIGO_AGENCIA"));
        t.Define(QStringLiteral("CONTA"), Texto(q, "CONTA_CORRENTE_FORNECEDOR"));
        t.Define(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), Texto(q, "RAZAO_SOCIAL"));
        t.Define(QStringLiteral("ENDERECO_FORNECEDOR"), Texto(q, "ENDERECO"));
        t.Define(QStringLiteral("CIDADE_FORNECEDOR"), Texto(q, "CIDADE"));
        t.Define(QStringLiteral("UF"), Texto(q, "UF"));
        t.Define(QStringLiteral("CGC"), Texto(q, "CGC"));
        t.Define(QStringLiteral("FONE"), Texto(q, "FONE"));
        t.Define(QStringLiteral("RECEBEMOS_DE"), Texto(q, "RECEBEMOS_DE"));
        t.Define(QStringLiteral("DATA_VENCIMENTO_DESC"), Texto(q, "DATA_VENCIMENTO_DESC"));
    }
}

void TF_Titulo_Pagar_DataPagamento::PreencheLayoutBE(ReciboTabela& t) {
    Reabre(Q_Recibo);
    t.Limpa();
    for (int i = 0; i < Q_Recibo.RecordCount(); ++i) {
        Q_Recibo.SetRecNo(i + 1);
        LinhaBase(t);
        // Each payee prints his own paid total, and the words spell that same amount.
        const db::Money pago = ValorPago(Q_Recibo.FieldByName("CODIGO_FORNECEDOR").AsValue());
        DefineValor(t, pago);
    }
}

TF_Titulo_Pagar_DataPagamento::PagamentosDoDia TF_Titulo_Pagar_DataPagamento::LePagamentosDoDia(
    const db::Value& favorecido) {
    PagamentosDoDia p;
    db::Query& h = Q_HistoricoPagamento;
    h.Close();
    h.ParamByName("codigo_fornecedor").SetValue(favorecido);
    const QDate d = Data();
    if (d.isValid())
        h.ParamByName("data").SetAsDate(db::Date::FromYmd(d.year(), d.month(), d.day()));
    else
        h.ParamByName("data").SetNull(db::FieldType::Date);
    h.Open();
    if (h.IsEmpty()) return p;
    h.First();
    const int baixas = static_cast<int>(h.FieldByName("QTD_BAIXAS").AsInteger());
    const db::Field& baixa = h.FieldByName("DATA_BAIXA");
    const bool difere = baixa.IsNull() || ui::toQDateTime(baixa.AsDateTime()).date() !=
                                              ui::toQDateTime(h.FieldByName("DATA_PAGAMENTO").AsDateTime()).date();
    if (baixas == 1)
        p.frase = difere ? QStringLiteral("referente ao pagamento parcial do(s):")
                         : QStringLiteral("referente ao pagamento total do(s):");
    else if (baixas > 1)
        p.frase = difere ? QStringLiteral("referente ao pagamento parcial do(s):")
                         : QStringLiteral("referente ao pagamento final do(s):");
    p.total = h.FieldByName("TOTAL_VALOR_LIQUIDO").AsMoney();
    QString tituloAnterior;
    for (; !h.Eof(); h.Next()) {
        // A payment line with none of its values is left out.
        if (const QString descricao = Texto(h, "DESCRICAO"); !descricao.isEmpty()) p.descricoes << descricao;
        const QString obs = Texto(h, "OBSERVACAO");
        if (obs.isEmpty()) continue;
        const QString titulo = Texto(h, "NUMERO_TITULO");
        p.titulos << (titulo != tituloAnterior ? titulo : QString());
        p.observacoes << obs;
        tituloAnterior = titulo;
    }
    return p;
}

void TF_Titulo_Pagar_DataPagamento::PreencheLayoutC() {
    Reabre(Q_Recibo);
    ReciboTabela& t = *tabelaC_;
    t.Limpa();
    for (int i = 0; i < Q_Recibo.RecordCount(); ++i) {
        Q_Recibo.SetRecNo(i + 1);
        LinhaBase(t);
        const PagamentosDoDia p = LePagamentosDoDia(Q_Recibo.FieldByName("CODIGO_FORNECEDOR").AsValue());
        v_valor_titulo = p.total;
        t.Define(QStringLiteral("REFERENTE"), p.frase);
        DefineValor(t, v_valor_titulo);
        t.Define(QStringLiteral("FORMAS"), p.descricoes.mid(0, kMaxFormasC).join(QLatin1Char('\n')));
        t.Define(QStringLiteral("TITULOS"), p.titulos.mid(0, kMaxFormasC).join(QLatin1Char('\n')));
        t.Define(QStringLiteral("OBSERVACOES"), p.observacoes.mid(0, kMaxFormasC).join(QLatin1Char('\n')));
    }
}

void TF_Titulo_Pagar_DataPagamento::PreencheLayoutD() {
    Reabre(Q_Recibo);
    ReciboTabela& t = *tabelaD_;
    t.Limpa();
    for (int i = 0; i < Q_Recibo.RecordCount(); ++i) {
        Q_Recibo.SetRecNo(i + 1);
        const PagamentosDoDia p = LePagamentosDoDia(Q_Recibo.FieldByName("CODIGO_FORNECEDOR").AsValue());
        v_valor_titulo = p.total;
        // One detail row per payment of the date, under the payee's group header.
        const QStringList formas = p.descricoes.isEmpty() ? QStringList{QString()} : p.descricoes;
        for (const QString& forma : formas) {
            LinhaBase(t);
            t.Define(QStringLiteral("REFERENTE"), p.frase);
            DefineValor(t, v_valor_titulo);
            t.Define(QStringLiteral("FORMAS"), forma);
        }
    }
}

void TF_Titulo_Pagar_DataPagamento::PreencheLayoutF() {
    Reabre(Q_Recibo);
    ReciboTabela& t = *tabelaF_;
    t.Limpa();
    for (int i = 0; i < Q_Recibo.RecordCount(); ++i) {
        Q_Recibo.SetRecNo(i + 1);
        const QString fechamento = Texto(Q_Recibo, "BAIXA_LIQUIDADA") != QLatin1String("0") ? kQuitacao : kSemQuitacao;
        Reabre(Q_FormaPagamento);
        QStringList formas;
        for (Q_FormaPagamento.First(); !Q_FormaPagamento.Eof(); Q_FormaPagamento.Next()) {
            formas << Texto(Q_FormaPagamento, "TIPO") + QLatin1Char(' ') + Texto(Q_FormaPagamento, "DOCUMENTO") +
                          QLatin1Char(' ') + Texto(Q_FormaPagamento, "DATA") + QLatin1Char(' ') +
                          Texto(Q_FormaPagamento, "VALOR");
        }
        const db::Money pago = ValorPago(Q_Recibo.FieldByName("CODIGO_FORNECEDOR").AsValue());
        // The first copy in the band, the second as the original's sub-report: a row each.
        for (const QString& via : {QStringLiteral("1ª Via"), QStringLiteral("2ª Via")}) {
            LinhaBase(t);
            t.Define(QStringLiteral("CIDADE_DATA"),
                     CidadeData(Texto(Q_Firma, "CIDADE_UF"), Texto(Q_Recibo, "ATUAL_EMISSAO")));
            t.Define(QStringLiteral("INSCRICAO_ESTADUAL"), Texto(Q_Empresa_Report, "INSCRICAO_ESTADUAL_FORMATADO"));
            t.Define(QStringLiteral("CGC_EMPRESA"), Texto(Q_Empresa_Report, "CGC_FORMATADO"));
            DefineValor(t, pago);
            t.Define(QStringLiteral("FORMAS"), formas.join(QLatin1Char('\n')));
            t.Define(QStringLiteral("FECHAMENTO"), fechamento);
            t.Define(QStringLiteral("VIA"), via);
        }
    }
}

}  // namespace kavri
