#include "U_Titulo_Pagar.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "ReciboTitulos.h"
#include "TituloPagarConsulta.h"
#include "TituloPagarRelatorio.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Regras.h"
#include "db/SqlText.h"
#include "framework/LocalClock.h"
#include "framework/Manipuladores.h"
#include "framework/PadraoLike.h"
#include "framework/U_RotinasBD.h"
#include "framework/U_RotinasInterface.h"
#include "ui/EventGuard.h"
#include "ui/FieldText.h"
#include "ui/Formats.h"
#include "ui/WaitCursor.h"

namespace kavri {
namespace {

constexpr const char* kSqlEmpresa = R"(SELECT /*PRG #4043*/ e.codigo_empresa,
       '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social AS razao_social
  FROM kavri_fis.empresa e
 WHERE kavri.permissao_empresa(e.codigo_empresa) = 1
UNION ALL
SELECT 0, '<Todas>'
ORDER BY razao_social)";

// The search fields: the entry offered, the parameter of its passage and the type the text is read as.
struct CampoPesquisa {
    const char* entrada;
    const char* parametro;
    db::FieldType tipo;
};
constexpr CampoPesquisa kCamposPesquisa[] = {
    {"Numero_Titulo", "NUMERO_TITULO", db::FieldType::String},
    {"Sequencial_Titulo_Pagar", "CHAVE", db::FieldType::Float},
    {"Codigo_Especie", "CODIGO_ESPECIE", db::FieldType::String},
    {"Numero_Titulo_Banco", "NUMERO_TITULO_BANCO", db::FieldType::String},
    {"Favorecido", "FAVORECIDO", db::FieldType::String},
    {"Nome_Fantasia_Fornecedor", "NOME_FANTASIA", db::FieldType::String},
    {"Data_Emissao", "DATA_EMISSAO", db::FieldType::Date},
    {"Data_Vencimento", "DATA_VENCIMENTO", db::FieldType::Date},
    {"Data_Baixa", "DATA_BAIXA", db::FieldType::Date},
    {"Valor", "VALOR", db::FieldType::Float},
    {"Código Fornecedor", "CODIGO_FORNECEDOR", db::FieldType::String},
    {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", db::FieldType::String},
    {"No. Referência Frigorifico", "NUMERO_REFERENCIA_FRIGORIFICO", db::FieldType::String},
    {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", db::FieldType::String},
};

const std::vector<std::string> kTodosTrechos = {
    "CRITERIO-00", "CRITERIO-01", "CRITERIO-02", "CRITERIO-03", "CRITERIO-04", "CRITERIO-05",
    "CRITERIO-06", "CRITERIO-07", "CRITERIO-08", "CRITERIO-09", "CRITERIO-10", "CRITERIO-11",
    "CRITERIO-12", "CRITERIO-13", "CRITERIO-A",  "CRITERIO-B",  "CRITERIO-C",  "CRITERIO-D",
    "CRITERIO-E",  "CRITERIO-U",  "CRITERIO-U2", "CRITERIO-R",  "CRITERIO-F"};

std::string TrechoPesquisa(int campo) {
    return QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0')).toStdString();
}

const QStringList& Comparacoes() {
    static const QStringList operadores = {QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                           QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    return operadores;
}

bool ComLike(const QString& operador) {
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
           operador == QLatin1String("Finalizado");
}

constexpr const char* kSqlBloqueiaAlteracao = R"(SELECT /*PRG #4043*/ altera_titulo_pagar
  FROM kavri_fin.parametros
 WHERE codigo_empresa = :empresa)";

constexpr const char* kFormatoValor[] = {
    "VALOR",          "VALOR_TITULO",    "VALOR_PAGO",  "VALOR_LIQUIDO",    "DESPESAS",
    "ABATIMENTO",     "DESCONTO",        "MULTA",       "MORA_DIARIA",      "JUROS_MULTA",
    "JUROS_MORA",     "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA",   "TAXA_BOLETO",
    "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL", "VALOR_LIQUIDO_DOLAR"};

// The PagFor column: an hourglass while the bank's return is awaited, a tick otherwise.
constexpr int kColunaPagFor = 10;
constexpr int kLarguraPagFor = 40;
// "Adiantamento" among the detail window's origin choices.
constexpr int kPosicaoAdiantamento = 2;

QIcon IconePagFor(bool aguardando) {
    static const QIcon icones[2] = {[] {
                                        QPixmap p(17, 16);
                                        p.fill(Qt::transparent);
                                        QPainter g(&p);
                                        g.setPen(QPen(QColor(0, 128, 0), 2));
                                        g.drawPolyline(QPolygon({QPoint(3, 8), QPoint(7, 12), QPoint(14, 3)}));
                                        return QIcon(p);
                                    }(),
                                    [] {
                                        QPixmap p(17, 16);
                                        p.fill(Qt::transparent);
                                        QPainter g(&p);
                                        g.setPen(QPen(QColor(0, 0, 128), 1));
                                        g.setBrush(QColor(255, 200, 0));
                                        g.drawPolygon(QPolygon({QPoint(4, 1), QPoint(13, 1), QPoint(8, 8)}));
                                        g.drawPolygon(QPolygon({QPoint(8, 8), QPoint(13, 15), QPoint(4, 15)}));
                                        return QIcon(p);
                                    }()};
    return icones[aguardando ? 1 : 0];
}

// A field as the row shows it (dates "dd/mm/yyyy"), and an amount as "###,###,##0.00".
std::string TextoCampo(const db::Query& q, const char* campo) {
    const db::Field& f = q.FieldByName(campo);
    if (f.IsNull()) return {};
    if (f.DataType() == db::FieldType::DateTime || f.DataType() == db::FieldType::Date)
        return ui::FormatDate(ui::toQDate(f.AsDate())).toStdString();
    return ui::DisplayText(f.AsValue()).toStdString();
}

std::string Valor(const db::Query& q, const char* campo) {
    const db::Field& f = q.FieldByName(campo);
    return ui::FormatFloat(QStringLiteral("###,###,##0.00"), f.IsNull() ? 0 : f.AsFloat()).toStdString();
}

struct ColunaGrade {
    const char* campo;
    const char* titulo;
};
constexpr ColunaGrade kColunasGrade[] = {
    {"CODIGO_EMPRESA", "Empresa"},
    {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
    {"CODIGO_ESPECIE", "Espécie"},
    {"NUMERO_TITULO", "Número"},
    {"CODIGO_FORNECEDOR", "Fornecedor"},
    {"RAZAO_SOCIAL_FORNECEDOR", "Favorecido"},
    {"DATA_VENCIMENTO", "Vencimento"},
    {"CIFRA", "Moeda"},
    {"VALOR", "Valor"},
    {"SITUACAO", "Situação"},
    {"RETORNO", "PagFor"},
    {"VALOR_ATUALIZADO", "Valor Atualizado"},
    {"VALOR_PAGO", "Valor Pago"},
    {"NUMERO_TITULO_BANCO", "Nº Título Banco"},
    {"DATA_VENCIMENTO_ORIGINAL", "Vencto Original"},
    {"DATA_BAIXA", "Liquidação"},
    {"CODIGO_TIPO_BAIXA", "Tipo Baixa"},
    {"DESCRICAO_MODALIDADE_PAGAMENTO", "Modalidade Pagamento"},
    {"CODIGO_BANCO_PAGAMENTO", "Banco Pagamento"},
    {"CODIGO_AGENCIA_PAGAMENTO", "Agência Pagamento"},
    {"NUMERO_CONTA_PAGAMENTO", "Conta Corrente Pagamento"},
    {"DOCUMENTO_PAGAMENTO", "Documento Pagamento"},
    {"NUMERO_ORDEM_VENDA", "No. Ordem Venda"},
    {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico"},
    {"NUMERO_REFERENCIA_CLIENTE", "No. Frigorífico Cliente"},
};

}  // namespace

TF_Titulo_Pagar::TF_Titulo_Pagar(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Titulo_Pagar"));
    setWindowTitle(QStringLiteral("Título a Pagar"));
    MontaConsultas();
    MontaControles();
    Conecta();
    FormCreate();
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() {
    // The detail window edits this window's query: it goes first.
    delete F_Titulo_Pagar_Detalhe;
    Q_TituloPagar.Close();
}

void TF_Titulo_Pagar::FormCreate() {
    MainTable = &Q_TituloPagar;
    Grid = DBGrid1;
    v_origem = QStringLiteral("O");
    vCapitalGiro = false;
    sql_titulo_pagar = Q_TituloPagar.SQL().Text();
    F_Titulo_Pagar_Detalhe = new TF_Titulo_Pagar_Detalhe(this);
    new ReciboTitulos(this);  // "&Recibo" and the cheque request
    Q_BloqueiaAlteracaoTitulo.ParamByName("empresa").SetAsInteger(EmpresaAtual());
    Q_BloqueiaAlteracaoTitulo.Open();
}

void TF_Titulo_Pagar::FormShow() {
    Q_Empresa.Close();
    Q_Empresa.Open();
    Combo_Empresa->SetKeyValue(db::Value(std::int64_t{0}));
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
    ComboBox2->setCurrentText(QStringLiteral("Contendo"));
    B_PesquisaClick();
    titulo = false;
    v_CadastroContrato = false;
    utiliza_devolucao = 0;
    v_origem = QStringLiteral("T");
    TF_EntryGrid2::FormShow();
}

void TF_Titulo_Pagar::ParametrosDaPesquisa() {
    const db::Value empresa = Combo_Empresa->KeyValue();
    Q_TituloPagar.ParamByName("EMPRESA").SetAsFloat(db::IsNull(empresa) ? 0 : db::ToFloat(empresa));
    Q_TituloPagar.ParamByName("USUARIO").SetAsString(UsuarioBanco().toStdString());
    Q_TituloPagar.ParamByName("CHAVE").SetAsInteger(0);
    const auto sn = [](const QCheckBox* c) { return std::string(c->isChecked() ? "S" : "N"); };
    Q_TituloPagar.ParamByName("ABERTO").SetAsString(sn(CheckBox1));
    Q_TituloPagar.ParamByName("LIQUIDADO").SetAsString(sn(CheckBox2));
    Q_TituloPagar.ParamByName("VENCIDO").SetAsString(sn(CheckBox3));
}

void TF_Titulo_Pagar::B_PesquisaClick() {
    ui::WaitCursor espera;
    Q_TituloPagar.Close();
    Q_TituloPagar.SQL().SetText(sql_titulo_pagar);
    ParametrosDaPesquisa();
    Q_TituloPagar.ParamByName("RETORNO_PAGFOR").SetAsInteger(CheckBox4->isChecked() ? 1 : 0);
    Q_TituloPagar.Open();
}

bool TF_Titulo_Pagar::AbreNoTitulo(const db::Value& chave) {
    Q_TituloPagar.Close();
    if (!GetSQLPrincipal().empty()) Q_TituloPagar.SQL().SetText(GetSQLPrincipal());
    Q_TituloPagar.ParamByName("EMPRESA").SetAsInteger(0);
    Q_TituloPagar.ParamByName("USUARIO").SetAsString(UsuarioBanco().toStdString());
    Q_TituloPagar.ParamByName("CHAVE").SetValue(chave);
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"}) Q_TituloPagar.ParamByName(nome).SetAsString("S");
    const QScopedValueRollback<bool> somenteChave(somenteChave_, true);
    Q_TituloPagar.Open();
    return !Q_TituloPagar.IsEmpty();
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp() {
    // Keeps the text with its sort and the previous PagFor choice; the search
    // passages are rebuilt from the built text at the open.
    Q_TituloPagar.Close();
    ParametrosDaPesquisa();
    Q_TituloPagar.Open();
}

void TF_Titulo_Pagar::ComboBox1Change() {
    static const QStringList kSoComparacao = {QStringLiteral("Sequencial_Titulo_Pagar"), QStringLiteral("Data_Emissao"),
                                              QStringLiteral("Data_Vencimento"), QStringLiteral("Data_Baixa"),
                                              QStringLiteral("Valor")};
    QStringList operadores = Comparacoes();
    if (!kSoComparacao.contains(ComboBox1->currentText()))
        operadores = QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")} +
                     operadores;
    ComboBox2->clear();
    ComboBox2->addItems(operadores);
    ComboBox2->setCurrentIndex(0);
}

// Bound to the boxes' clicks: a box these rules set does not set off the other rule.
void TF_Titulo_Pagar::CheckBox2Click() { CheckBox4->setChecked(false); }

void TF_Titulo_Pagar::CheckBox4Click() {
    if (!CheckBox4->isChecked()) return;
    CheckBox1->setChecked(true);
    CheckBox3->setChecked(true);
    CheckBox2->setChecked(false);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(db::Query& q) {
    for (const char* campo : kFormatoValor)
        if (db::Field* f = q.FindField(campo)) f->DisplayFormat = ",0.00";
    for (const char* campo : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        if (db::Field* f = q.FindField(campo)) f->DisplayFormat = ",0.0000";
}

void TF_Titulo_Pagar::DBGrid1MouseUp() {
    DBGrid1->setColumnWidth(kColunaPagFor, DBGrid1->Model()->column(kColunaPagFor).Width);
}

bool TF_Titulo_Pagar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == DBGrid1->viewport() || watched == DBGrid1->horizontalHeader()))
        ui::guard(this, [this] { DBGrid1MouseUp(); })();
    return TF_EntryGrid2::eventFilter(watched, event);
}

void TF_Titulo_Pagar::EstiloCelula(int row, int column, ui::CellStyle& style) const {
    const db::Query& q = Q_TituloPagar;
    const db::Field* vencimento = q.FindField("DATA_VENCIMENTO");
    const db::Field* baixa = q.FindField("DATA_BAIXA");
    const db::Field* retorno = q.FindField("RETORNO");
    if (!vencimento || !baixa || !retorno) return;
    const db::Value& v = q.ValueAt(row, vencimento->Index());
    const bool aberto = db::IsNull(q.ValueAt(row, baixa->Index()));
    if (aberto) {
        const bool vencido = std::holds_alternative<db::DateTime>(v) &&
                             ui::toQDate(std::get<db::DateTime>(v).DatePart()) < LocalNow().date();
        style.TextColour = vencido ? QColor(Qt::red) : QColor(Qt::blue);
    }
    if (column != kColunaPagFor) return;
    style.Alignment = Qt::AlignCenter;
    const db::Value& r = q.ValueAt(row, retorno->Index());
    // RETORNO is the list's integer flag; anything else draws the settled icon.
    style.Icon = IconePagFor(std::holds_alternative<std::int64_t>(r) && std::get<std::int64_t>(r) != 0);
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(db::Query& q) {
    AlternaTrechosSQL(q, kTodosTrechos, false);
    q.ParamByName("HOJE").SetAsDate(ui::fromQDateTime(DataHoraServidor()).DatePart());
    const std::string usuario = UsuarioBanco().trimmed().toStdString();
    q.ParamByName("USUARIO").SetAsString(usuario);
    std::vector<std::string> ligados{"CRITERIO-U2"};
    if (RestringeVisualizacaoTitulos()) ligados.push_back("CRITERIO-U");
    if (db::ToFloat(q.ParamByName("EMPRESA").AsValue()) != 0) ligados.push_back("CRITERIO-E");
    if (!somenteChave_ && db::ToInteger(q.ParamByName("RETORNO_PAGFOR").AsValue()) == 1)
        ligados.push_back("CRITERIO-R");
    if (db::ToFloat(q.ParamByName("CHAVE").AsValue()) != 0) {
        ReescreveTrecho("CRITERIO-01", "=");
        ligados.push_back("CRITERIO-01");
    } else {
        const bool aberto = q.ParamByName("ABERTO").AsValue() == db::Value(std::string("S"));
        const bool liquidado = q.ParamByName("LIQUIDADO").AsValue() == db::Value(std::string("S"));
        const bool vencido = q.ParamByName("VENCIDO").AsValue() == db::Value(std::string("S"));
        if (aberto && !liquidado && !vencido) ligados.insert(ligados.end(), {"CRITERIO-A", "CRITERIO-B"});
        if (aberto && liquidado && !vencido) ligados.push_back("CRITERIO-F");
        if (aberto && !liquidado && vencido) ligados.push_back("CRITERIO-A");
        if (!aberto && liquidado && !vencido) ligados.push_back("CRITERIO-D");
        if (!aberto && liquidado && vencido) ligados.push_back("CRITERIO-C");
        if (!aberto && !liquidado && vencido) ligados.insert(ligados.end(), {"CRITERIO-A", "CRITERIO-C"});
    }
    AlternaTrechosSQL(q, ligados, true);

    const int campo = ComboBox1->currentIndex();
    if (somenteChave_ || Word_Search->text().isEmpty() || campo < 0) return;
    const std::string trecho = TrechoPesquisa(campo);
    AplicaOperadorPesquisa(trecho);
    AlternaTrechosSQL(q, {trecho}, true);
    QString valor = Word_Search->text();
    if (RadioMaiuscula->isChecked()) valor = valor.toUpper();
    if (RadioMinuscula->isChecked()) valor = valor.toLower();
    valor = valor.trimmed();
    valor = PadraoLike(ComboBox2->currentText(), valor).value_or(valor);
    const CampoPesquisa& c = kCamposPesquisa[campo];
    db::Param& parametro = q.ParamByName(c.parametro);
    if (c.tipo == db::FieldType::String) {
        parametro.SetAsString(valor.toStdString());
        return;
    }
    const std::optional<db::Value> lido = ui::ValueFromText(valor, c.tipo);
    if (!lido || db::IsNull(*lido)) db::ThrowInvalidValue(valor.toStdString(), c.tipo);
    if (c.tipo == db::FieldType::Date)
        parametro.SetAsDate(db::ToDate(*lido));
    else
        parametro.SetAsFloat(db::ToFloat(*lido));
}

void TF_Titulo_Pagar::AplicaOperadorPesquisa(const std::string& trecho) {
    // Only the program's own comparison texts reach the SQL.
    const QString operador = ComboBox2->currentText();
    if (ComLike(operador))
        ReescreveTrecho(trecho, "LIKE");
    else if (Comparacoes().contains(operador))
        ReescreveTrecho(trecho, operador.toStdString());
    else
        throw std::invalid_argument("AplicaOperadorPesquisa: unknown operator " + operador.toStdString());
}

void TF_Titulo_Pagar::ReescreveTrecho(const std::string& trecho, const std::string& operador) {
    // From the lines as built, so that no line is rewritten twice ("<=" into "<<=").
    db::SqlLines original;
    original.SetText(sql_titulo_pagar);
    std::vector<std::string> construidas;
    for (const std::string& linha : original.Lines())
        if (linha.find(trecho) != std::string::npos) construidas.push_back(linha);
    db::SqlLines& sql = Q_TituloPagar.SQL();
    std::vector<std::string> linhas = sql.Lines();
    std::size_t k = 0;
    for (std::string& linha : linhas)
        if (linha.find(trecho) != std::string::npos && k < construidas.size())
            linha = db::ReplaceText(construidas[k++], "=", operador);
    sql.Clear();
    sql.Add(linhas);
}

bool TF_Titulo_Pagar::RestringeVisualizacaoTitulos() {
    db::Query q(kDataBase);
    q.SQL().SetText("SELECT /*PRG #4043*/ visualizar_titulo_pagar FROM kavri_rh.funcionario"
                    " WHERE upper(username) = upper(:usuario) LIMIT 1");
    q.ParamByName("usuario").SetAsString(UsuarioBanco().trimmed().toStdString());
    q.Open();
    return q.IsEmpty() || q.FieldByName("VISUALIZAR_TITULO_PAGAR").IsNull() ||
           q.FieldByName("VISUALIZAR_TITULO_PAGAR").AsInteger() == 0;
}

void TF_Titulo_Pagar::Q_TituloPagarAfterScroll(db::Query& q) {
    if (!F_Titulo_Pagar_Detalhe) return;
    const db::Value& ordem = q.FieldByName("ID_ORDEM_VENDA").AsValue();
    const db::Value descricao = db::IsNull(ordem) ? db::Value()
                                                  : BuscaValor("kavri_ven.ordem_venda", "descricao", "id_ordem_venda", "",
                                                               ordem);
    F_Titulo_Pagar_Detalhe->lblOrdemVenda->setText(db::IsNull(descricao) ? QString()
                                                                          : QString::fromStdString(db::ToText(descricao)));
}

void TF_Titulo_Pagar::B_NovoClick() {
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->b_parcela->setEnabled(true);
    F_Titulo_Pagar_Detalhe->NovoRegistro(*MainTable);
}

bool TF_Titulo_Pagar::PodeAlterar() {
    const bool semAprovacao = Q_TituloPagar.FieldByName("EXISTE_APROVACAO").AsInteger() == 0 &&
                              Q_TituloPagar.FieldByName("EXISTE_VISTO").AsInteger() == 0;
    if (semAprovacao) return true;
    Q_BloqueiaAlteracaoTitulo.Close();
    Q_BloqueiaAlteracaoTitulo.ParamByName("empresa").SetValue(Q_TituloPagar.FieldByName("CODIGO_EMPRESA").AsValue());
    Q_BloqueiaAlteracaoTitulo.Open();
    return !Q_BloqueiaAlteracaoTitulo.IsEmpty() && !Q_BloqueiaAlteracaoTitulo.FieldByName("ALTERA_TITULO_PAGAR").IsNull() &&
           Q_BloqueiaAlteracaoTitulo.FieldByName("ALTERA_TITULO_PAGAR").AsInteger() != 0;
}

void TF_Titulo_Pagar::B_AlteraClick() {
    if (!Q_TituloPagar.Active() || Q_TituloPagar.IsEmpty()) return;
    TF_Titulo_Pagar_Detalhe& detalhe = *F_Titulo_Pagar_Detalhe;
    const db::Value chave = Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsValue();
    if (PodeAlterar()) {
        detalhe.AtivaOuDesativa = true;
        Log = LogAlteracao();
        detalhe.b_parcela->setEnabled(false);
        detalhe.AlteraRegistro(*MainTable);
    } else {
        // A visaed or approved title the company does not let change: shown, no change started.
        detalhe.AtivaOuDesativa = false;
        ui::dialogs().execModal(detalhe);
    }
    detalhe.Q_Total.Close();
    detalhe.Q_Total.ParamByName("CHAVE").SetValue(chave);
    detalhe.Q_Total.Open();
}

void TF_Titulo_Pagar::B_ExcluiClick() {
    if (!Q_TituloPagar.Active() || Q_TituloPagar.IsEmpty()) return;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    Log = LogExclusao();
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(*MainTable);
}

void TF_Titulo_Pagar::B_PrintClick() {
    FiltroRelatorioTitulos filtro{CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(),
                                  CheckBox4->isChecked(), Combo_Empresa->currentText(), UsuarioBanco()};
    TR_Titulo_Pagar ppRelatorio(Q_TituloPagar, filtro);
    Panel_Client->setEnabled(false);
    try {
        ppRelatorio.Preview();
    } catch (...) {
        Panel_Client->setEnabled(true);
        throw;
    }
    Panel_Client->setEnabled(true);
}

std::string TF_Titulo_Pagar::LogAlteracao() const {
    return "Chave: " + TextoCampo(Q_TituloPagar, "SEQUENCIAL_TITULO_PAGAR") + "; Emissao: " +
           TextoCampo(Q_TituloPagar, "DATA_EMISSAO") + "; Vencimento: " + TextoCampo(Q_TituloPagar, "DATA_VENCIMENTO") +
           "; Valor: " + Valor(Q_TituloPagar, "VALOR") + "; Baixa: " + TextoCampo(Q_TituloPagar, "DATA_BAIXA") +
           "; Valor Pago: " + Valor(Q_TituloPagar, "VALOR_PAGO") + "; Local de cobrança: " +
           TextoCampo(Q_TituloPagar, "CODIGO_EMPRESA_LOCAL");
}

std::string TF_Titulo_Pagar::LogExclusao() const {
    return "Número: " + TextoCampo(Q_TituloPagar, "NUMERO_TITULO") + "; Emissao: " + TextoCampo(Q_TituloPagar, "DATA_EMISSAO") +
           "; Vencimento: " + TextoCampo(Q_TituloPagar, "DATA_VENCIMENTO") + "; Valor: " + Valor(Q_TituloPagar, "VALOR") +
           "; Baixa: " + TextoCampo(Q_TituloPagar, "DATA_BAIXA") + "; Valor Pago: " + Valor(Q_TituloPagar, "VALOR_PAGO");
}

void TF_Titulo_Pagar::FocaNoDetalhe(QWidget* (*controle)(TF_Titulo_Pagar_Detalhe&)) {
    if (!F_Titulo_Pagar_Detalhe) return;
    QWidget* c = controle(*F_Titulo_Pagar_Detalhe);
    if (c->isVisible() && c->isEnabled()) c->setFocus(Qt::OtherFocusReason);
}

bool TF_Titulo_Pagar::DetalheTemCusto() {
    return F_Titulo_Pagar_Detalhe && F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar.Active() &&
           !F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar.IsEmpty();
}

void TF_Titulo_Pagar::DetalheDataEmissao(bool editavel) {
    if (!F_Titulo_Pagar_Detalhe) return;
    F_Titulo_Pagar_Detalhe->DBDateEdit1->setEnabled(editavel);
    Pinta(F_Titulo_Pagar_Detalhe->DBDateEdit1, editavel ? clWindow : clBtnFace);
}

void TF_Titulo_Pagar::DetalheAposGravar() {
    if (!F_Titulo_Pagar_Detalhe) return;
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    d.GeraCustoTituloPagar();
    if (db::ToInteger(ValorConfiguracao("utiliza_replicacao_dados")) == 1 &&
        !Q_TituloPagar.FieldByName("CODIGO_EMPRESA").IsNull()) {
        d.DBEdit20->setReadOnly(true);
        Pinta(d.DBEdit20, clBtnFace);
        d.b_Empresa->setEnabled(false);
    }
}

void TF_Titulo_Pagar::DetalheOrigens() {
    if (!F_Titulo_Pagar_Detalhe) return;
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    if (Q_TituloPagar.FieldByName("ORIGEM").AsString() != "O")
        d.RG_Origem->SetItemEnabled(d.PosicaoConversao(), false);
    else
        d.RG_Origem->setEnabled(false);
    d.RG_Origem->SetItemEnabled(d.PosicaoFolha(), false);
    d.RG_Origem->SetItemEnabled(kPosicaoAdiantamento, false);
    d.desabilita_origem_avulso();
}

void TF_Titulo_Pagar::Conecta() {
    Liga(B_Pesquisa, this, &TF_Titulo_Pagar::B_PesquisaClick);
    ui::connectGuarded(Combo_Empresa, &QComboBox::activated, this, [this](int) { Combo_EmpresaCloseUp(); });
    ui::connectGuarded(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Change(); });
    ui::connectGuarded(CheckBox2, &QCheckBox::clicked, this, [this](bool) { CheckBox2Click(); });
    ui::connectGuarded(CheckBox4, &QCheckBox::clicked, this, [this](bool) { CheckBox4Click(); });
    ui::connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { B_AlteraClick(); });
    ui::connectGuarded(DBGrid1, &ui::QueryTableView::TitleClick, this, [this](int c) { OnCliqueTitulo(DBGrid1, c); });
    DBGrid1->viewport()->installEventFilter(this);
    DBGrid1->horizontalHeader()->installEventFilter(this);
    DBGrid1->Model()->OnCellStyle = [this](int row, int column, ui::CellStyle& style) { EstiloCelula(row, column, style); };
    OnKeyDown = [this](QKeyEvent* key) {
        if (key->key() != Qt::Key_F9) return false;
        B_PesquisaClick();
        return true;
    };
    Q_TituloPagar.BeforeOpen = [this](db::Query& q) { Q_TituloPagarBeforeOpen(q); };
    Q_TituloPagar.AfterOpen = [this](db::Query& q) { Q_TituloPagarAfterOpen(q); };
    Q_TituloPagar.AfterScroll = [this](db::Query& q) { Q_TituloPagarAfterScroll(q); };
    Q_TituloPagar.AfterInsert = [this](db::Query& q) { Q_TituloPagarAfterInsert(q); };
    Q_TituloPagar.BeforePost = [this](db::Query& q) { Q_TituloPagarBeforePost(q); };
    Q_TituloPagar.AfterPost = [this](db::Query& q) { Q_TituloPagarAfterPost(q); };
    Q_TituloPagar.AfterEdit = [this](db::Query& q) { Q_TituloPagarAfterEdit(q); };
    Q_TituloPagar.BeforeDelete = [this](db::Query& q) { Q_TituloPagarBeforeDelete(q); };
    // The base's rights entry has no place here, nor the separator above it.
    const QList<QAction*> itens = PopupMenu1->actions();
    const qsizetype permissoes = itens.indexOf(Permissoes1);
    if (permissoes > 0 && itens[permissoes - 1]->isSeparator()) itens[permissoes - 1]->setVisible(false);
    Permissoes1->setVisible(false);
    Permissoes1->setEnabled(false);
    B_Print->setEnabled(true);
}

void TF_Titulo_Pagar::MontaConsultas() {
    Q_Empresa.Name = "Q_Empresa";
    Q_Empresa.SQL().SetText(kSqlEmpresa);
    Q_TituloPagar.Name = "Q_TituloPagar";
    Q_TituloPagar.SQL().SetText(kSqlTituloPagar);
    UpdateSQL1.InsertSQL().SetText(kSqlInsereTituloPagar);
    UpdateSQL1.ModifySQL().SetText(kSqlAlteraTituloPagar);
    UpdateSQL1.DeleteSQL().SetText(kSqlExcluiTituloPagar);
    Q_TituloPagar.SetCachedUpdates(true);
    Q_TituloPagar.SetUpdateObject(&UpdateSQL1);
    Q_BloqueiaAlteracaoTitulo.Name = "Q_BloqueiaAlteracaoTitulo";
    Q_BloqueiaAlteracaoTitulo.SQL().SetText(kSqlBloqueiaAlteracao);
    for (const char* nome : {"EMPRESA", "CHAVE", "RETORNO_PAGFOR"}) Q_TituloPagar.ParamByName(nome).SetAsInteger(0);
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"}) Q_TituloPagar.ParamByName(nome).SetAsString("S");
    DS_Empresa = new ui::DataSource(this, &Q_Empresa);
    DS_TituloPagar = new ui::DataSource(this, &Q_TituloPagar);
}

void TF_Titulo_Pagar::MontaControles() {
    auto* painel = new QWidget(Panel_Client);
    painel->setObjectName(QStringLiteral("Panel_Filtro"));
    auto* filtro = new QGridLayout(painel);
    Combo_Empresa = new ui::DBLookupComboBox(painel);
    Combo_Empresa->setObjectName(QStringLiteral("Combo_Empresa"));
    Combo_Empresa->KeyField = QStringLiteral("CODIGO_EMPRESA");
    Combo_Empresa->ListField = QStringLiteral("RAZAO_SOCIAL");
    Combo_Empresa->SetListSource(DS_Empresa);
    Combo_Empresa->setMinimumWidth(260);
    ComboBox1 = new QComboBox(painel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(painel);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Its operators change with the search field, after the first show: the box keeps the width they need.
    ComboBox2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox2->setSizePolicy(QSizePolicy::Fixed, ComboBox2->sizePolicy().verticalPolicy());
    Word_Search = new QLineEdit(painel);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), painel);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), painel);
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), painel);
    RadioMaiuscula->setChecked(true);
    CheckBox1 = new QCheckBox(QStringLiteral("Abertos"), painel);
    CheckBox2 = new QCheckBox(QStringLiteral("Liquidados"), painel);
    CheckBox3 = new QCheckBox(QStringLiteral("Vencidos"), painel);
    CheckBox4 = new QCheckBox(QStringLiteral("PagFor"), painel);
    CheckBox1->setChecked(true);
    B_Pesquisa = new QToolButton(painel);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(QStringLiteral("Pesquisar"));
    auto rotulo = [painel](const QString& texto, QWidget* controle) {
        auto* r = new QLabel(texto, painel);
        r->setBuddy(controle);
        return r;
    };
    filtro->addWidget(rotulo(QStringLiteral("E&mpresa"), Combo_Empresa), 0, 0);
    filtro->addWidget(Combo_Empresa, 1, 0);
    filtro->addWidget(rotulo(QStringLiteral("&Campo"), ComboBox1), 0, 1);
    filtro->addWidget(ComboBox1, 1, 1);
    filtro->addWidget(rotulo(QStringLiteral("&Operador"), ComboBox2), 0, 2);
    filtro->addWidget(ComboBox2, 1, 2);
    filtro->addWidget(rotulo(QStringLiteral("Co&nteúdo"), Word_Search), 0, 3);
    filtro->addWidget(Word_Search, 1, 3);
    filtro->addWidget(B_Pesquisa, 1, 4);
    filtro->addWidget(RadioMaiuscula, 0, 5);
    filtro->addWidget(RadioMinuscula, 1, 5);
    filtro->addWidget(RadioIdentico, 2, 5);
    filtro->addWidget(CheckBox1, 0, 6);
    filtro->addWidget(CheckBox2, 1, 6);
    filtro->addWidget(CheckBox3, 0, 7);
    filtro->addWidget(CheckBox4, 1, 7);

    DBGrid1 = new ui::DBGrid(Panel_Client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_TituloPagar);
    DBGrid1->setReadOnly(true);
    DBGrid1->SetMultiSelect(true);
    DBGrid1->SetSelectionKey(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    for (const CampoPesquisa& c : kCamposPesquisa) ComboBox1->addItem(QString::fromUtf8(c.entrada));
    for (const ColunaGrade& c : kColunasGrade) {
        ui::GridColumn coluna = ui::ColumnOf(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo));
        coluna.IconOnly = coluna.FieldName == QLatin1String("RETORNO");
        DBGrid1->Model()->addColumn(coluna);
    }
    // Wider than its 40 pixels where the font needs more for the heading whole; the icon fits either way.
    QHeaderView* titulos = DBGrid1->horizontalHeader();
    titulos->ensurePolished();
    int& larguraPagFor = DBGrid1->Model()->column(kColunaPagFor).Width;
    larguraPagFor = std::max(kLarguraPagFor, titulos->sectionSizeHint(kColunaPagFor));
    DBGrid1->setColumnWidth(kColunaPagFor, larguraPagFor);
    auto* layout = new QVBoxLayout(Panel_Client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(painel);
    layout->addWidget(DBGrid1);
}

}  // namespace kavri
