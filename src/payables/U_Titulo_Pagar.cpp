#include "U_Titulo_Pagar.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "TituloPagarConsulta.h"
#include "db/SqlText.h"
#include "framework/U_RotinasBD.h"
#include "ui/FieldText.h"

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

bool ComLike(const QString& operador) {
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
           operador == QLatin1String("Finalizado");
}

struct Coluna {
    const char* campo;
    const char* titulo;
};
constexpr Coluna kColunas[] = {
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
    MainTable = &Q_TituloPagar;
    Grid = DBGrid1;
    sql_titulo_pagar = Q_TituloPagar.SQL().Text();
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() = default;

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(db::Query& q) {
    AlternaTrechosSQL(q, kTodosTrechos, false);
    q.ParamByName("HOJE").SetAsDate(ui::fromQDateTime(DataHoraServidor()).DatePart());
    const std::string usuario = UsuarioBanco().trimmed().toStdString();
    q.ParamByName("USUARIO").SetAsString(usuario);
    std::vector<std::string> ligados{"CRITERIO-U2"};
    if (RestringeVisualizacaoTitulos()) ligados.push_back("CRITERIO-U");
    if (db::ToFloat(q.ParamByName("EMPRESA").AsValue()) != 0) ligados.push_back("CRITERIO-E");
    if (db::ToInteger(q.ParamByName("RETORNO_PAGFOR").AsValue()) == 1) ligados.push_back("CRITERIO-R");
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
    if (Word_Search->text().isEmpty() || campo < 0) return;
    const std::string trecho = TrechoPesquisa(campo);
    AplicaOperadorPesquisa(trecho);
    AlternaTrechosSQL(q, {trecho}, true);
    QString valor = Word_Search->text();
    if (RadioMaiuscula->isChecked()) valor = valor.toUpper();
    if (RadioMinuscula->isChecked()) valor = valor.toLower();
    valor = valor.trimmed();
    const QString operador = ComboBox2->currentText();
    if (operador == QLatin1String("Contendo")) valor = QLatin1Char('%') + valor + QLatin1Char('%');
    if (operador == QLatin1String("Iniciado")) valor += QLatin1Char('%');
    if (operador == QLatin1String("Finalizado")) valor = QLatin1Char('%') + valor;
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
    const QString operador = ComboBox2->currentText();
    ReescreveTrecho(trecho, ComLike(operador) ? "LIKE" : operador.toStdString());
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
    Q_TituloPagar.BeforeOpen = [this](db::Query& q) { Q_TituloPagarBeforeOpen(q); };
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
    for (const Coluna& c : kColunas) {
        ui::GridColumn coluna = ui::ColumnOf(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo));
        if (coluna.FieldName == QLatin1String("RETORNO")) coluna.Width = 40;
        DBGrid1->Model()->addColumn(coluna);
    }
    auto* layout = new QVBoxLayout(Panel_Client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(painel);
    layout->addWidget(DBGrid1);
}

}  // namespace kavri
