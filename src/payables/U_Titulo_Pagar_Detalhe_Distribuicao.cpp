// The title editor's cost allocation: the cost rows and their totals, the
// check that they add up to the title's value, and their regeneration from
// the title's entry invoice.
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Detalhe_Custo.h"
#include "db/Database.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasBD.h"
#include "ui/Formats.h"

namespace kavri {
namespace {

constexpr const char* kSqlCusto = R"(/*PRG #4044*/
SELECT c.sequencial_titulo_pagar, c.id_custo_titulo_pagar, c.codigo_objeto_custo, c.valor, c.codigo_empenho,
       c.origem, c.observacao, c.id_historico,
       CASE WHEN c.codigo_objeto_custo IS NOT NULL
            THEN '(' || trim(o.codigo_objeto_custo::text) || ') ' || trim(o.descricao) END AS descricao_objeto_custo,
       '(' || trim(e.codigo_empenho::text) || ') ' || trim(e.descricao) AS descricao_empenho,
       h.codigo_historico, h.descricao AS descricao_historico
  FROM kavri_fin.custo_titulo_pagar c
  JOIN kavri_ger.empenho e ON e.codigo_empenho = c.codigo_empenho
  LEFT JOIN kavri_ger.objeto_custo o ON o.codigo_objeto_custo = c.codigo_objeto_custo
  LEFT JOIN kavri_fis.historico h ON h.id_historico = c.id_historico
 WHERE c.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY c.codigo_objeto_custo)";

constexpr const char* kSqlInsereCusto = R"(/*PRG #4044*/
INSERT INTO kavri_fin.custo_titulo_pagar
       (sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor, id_custo_titulo_pagar, observacao,
        id_historico)
VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, coalesce(:VALOR::numeric, 0),
        :ID_CUSTO_TITULO_PAGAR, :OBSERVACAO, :ID_HISTORICO))";

constexpr const char* kSqlAlteraCusto = R"(/*PRG #4044*/
UPDATE kavri_fin.custo_titulo_pagar
   SET sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR,
       codigo_objeto_custo = :CODIGO_OBJETO_CUSTO,
       codigo_empenho = :CODIGO_EMPENHO,
       valor = :VALOR,
       observacao = :OBSERVACAO,
       id_historico = :ID_HISTORICO
 WHERE id_custo_titulo_pagar = :ID_CUSTO_TITULO_PAGAR)";

constexpr const char* kSqlExcluiCusto = R"(/*PRG #4044*/
DELETE FROM kavri_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar = :OLD_ID_CUSTO_TITULO_PAGAR)";

// One row per title with stored cost rows; none when it has none.
constexpr const char* kSqlTotalCusto = R"(/*PRG #4044*/
SELECT sum(c.valor) AS valor_distribuido, t.valor - sum(c.valor) AS a_distribuir
  FROM kavri_fin.custo_titulo_pagar c
  JOIN kavri_fin.titulo_pagar t ON t.sequencial_titulo_pagar = c.sequencial_titulo_pagar
 WHERE c.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 GROUP BY t.sequencial_titulo_pagar, t.valor)";

constexpr const char* kSqlSomaCusto = R"(/*PRG #4044*/
SELECT coalesce(sum(valor), 0)::text AS total FROM kavri_fin.custo_titulo_pagar
 WHERE sequencial_titulo_pagar = :sequencial_titulo_pagar)";

constexpr const char* kSqlGeraCusto =
    "SELECT pkg_nota_entrada_custo.gera_custo_titulo_pagar(:SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_TITULO_PAGAR, "
    ":DATA_VENCIMENTO)";

const QString kFormatoRateio = QStringLiteral("##,###,###,##0.00");

}  // namespace

void TF_Titulo_Pagar_Detalhe::MontaConsultasCusto() {
    Q_Custo_Titulo_Pagar.SQL().SetText(kSqlCusto);
    Q_Custo_Titulo_Pagar.SetCachedUpdates(true);
    Upd_Custo_Titulo_Pagar.InsertSQL().SetText(kSqlInsereCusto);
    Upd_Custo_Titulo_Pagar.ModifySQL().SetText(kSqlAlteraCusto);
    Upd_Custo_Titulo_Pagar.DeleteSQL().SetText(kSqlExcluiCusto);
    Q_Custo_Titulo_Pagar.SetUpdateObject(&Upd_Custo_Titulo_Pagar);
    Q_Custo_Titulo_Pagar.AfterOpen = [this](db::Query& q) { Q_Custo_Titulo_PagarAfterOpen(q); };
    Q_Custo_Titulo_Pagar.AfterInsert = [this](db::Query& q) { Q_Custo_Titulo_PagarAfterInsert(q); };
    Q_Custo_Titulo_Pagar.AfterPost = [this](db::Query& q) { Q_Custo_Titulo_PagarAfterPost(q); };
    Q_Custo_Titulo_Pagar.AfterScroll = [this](db::Query& q) { Q_Custo_Titulo_PagarAfterScroll(q); };
    Q_Total_Custo.SQL().SetText(kSqlTotalCusto);
    Q_Total_Custo.AfterOpen = [this](db::Query& q) { Q_Total_CustoAfterOpen(q); };
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterOpen(db::Query& query) {
    query.FieldByName("VALOR").DisplayFormat = "##,###,##0.00";
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert(db::Query& query) {
    query.FieldByName("ID_CUSTO_TITULO_PAGAR").SetAsFloat(ProximoSequencial("kavri_fin.sq_custo_titulo_pagar"));
    query.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Chave());
    ReabreTotalCusto();
    query.FieldByName("VALOR").SetValue(Q_Total_Custo.IsEmpty() ? MainTable->FieldByName("VALOR").AsValue()
                                                                : Q_Total_Custo.FieldByName("A_DISTRIBUIR").AsValue());
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterPost(db::Query&) { GeraCustoTituloPagar(); }

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterScroll(db::Query&) { ReabreTotalCusto(); }

void TF_Titulo_Pagar_Detalhe::ReabreTotalCusto() {
    ReabreComChave(Q_Total_Custo, "SEQUENCIAL_TITULO_PAGAR");
}

void TF_Titulo_Pagar_Detalhe::Q_Total_CustoAfterOpen(db::Query& query) {
    const db::Field* mascara = MainTable->FindField("MASCARA");
    const std::string formato =
        mascara && !mascara->IsNull() ? mascara->AsString() : MainTable->FieldByName("VALOR").DisplayFormat;
    query.FieldByName("VALOR_DISTRIBUIDO").DisplayFormat = formato;
    query.FieldByName("A_DISTRIBUIR").DisplayFormat = formato;
    // Without stored rows nothing is allocated yet: the whole value is still to be.
    const bool semLinhas = query.IsEmpty();
    for (auto [distribuido, aDistribuir] : {std::pair{DBTextDistribuido, DBTextADistribuir},
                                            {F_Titulo_Pagar_Detalhe_Custo->DBTextDistribuido,
                                             F_Titulo_Pagar_Detalhe_Custo->DBTextADistribuir}}) {
        aDistribuir->SetDataSource(semLinhas ? DS_TituloPagar : DS_Total_Custo);
        aDistribuir->SetDataField(semLinhas ? QStringLiteral("VALOR") : QStringLiteral("A_DISTRIBUIR"));
        distribuido->SetDataSource(semLinhas ? nullptr : DS_Total_Custo);
        if (semLinhas) distribuido->setText(ui::FormatDecimal(QString::fromStdString(formato), "0"));
    }
}

// Accepted when the stored rows and the title's value show the same two decimals: a half cent of tolerance.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
    if (!AtivaOuDesativa) return;
    const db::Money valor = MainTable->FieldByName("VALOR").AsMoney();
    if (valor.IsZero()) return;
    const db::Value obrigatorio =
        BuscaValor("kavri_fin.especie_titulo", "obrigatorio_rateio_custo_pagar", "codigo_especie", "",
                   MainTable->FieldByName("CODIGO_ESPECIE").AsValue());
    if (db::ToInteger(obrigatorio) != 1) return;
    const QString textoValor = ui::FormatDecimal(kFormatoRateio, valor.ToString(4));
    db::Query q(kDataBase);
    q.SQL().SetText(kSqlSomaCusto);
    q.ParamByName("sequencial_titulo_pagar").SetValue(Chave());
    q.Open();
    const QString textoSoma = ui::FormatDecimal(kFormatoRateio, q.FieldByName("TOTAL").AsString());
    if (textoSoma == textoValor) return;
    if (!Editando()) MainTable->Edit();
    MostraEPara(ui::MessageKind::Error, QStringLiteral("O total do rateio custo ( ") + textoSoma +
                                            QStringLiteral(" ) não confere com o \nvalor do título ( ") + textoValor +
                                            QStringLiteral(" ) !"));
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
    if (focusWidget() == DBEdit7) dbMultaPerc->setFocus(Qt::OtherFocusReason);
    // Its own save posts the title, whose after-post step calls it again.
    if (gerandoCusto_) return;
    // A view regenerates nothing, so closing it writes and asks nothing.
    if (SomenteVisao() || (!Editando() && !MainTable->UpdatesPending())) return;
    const db::Field& nota = MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA");
    const db::Field& valor = MainTable->FieldByName("VALOR");
    if (nota.IsNull()) return;
    const bool semCusto = !Q_Custo_Titulo_Pagar.Active() || Q_Custo_Titulo_Pagar.IsEmpty();
    if (!semCusto && db::SameValue(valor.AsValue(), valor.OldValue())) return;
    const db::Value desde = ValorConfiguracao("Data_Sistema_Custo_NE");
    const db::Field& emissao = MainTable->FieldByName("DATA_EMISSAO");
    if (db::IsNull(desde) || emissao.IsNull() ||
        db::ToDateTime(desde).DatePart() > emissao.AsDateTime().DatePart())
        return;
    // The new value reaches the table through the title's own save, after its checks.
    gerandoCusto_ = true;
    struct Fim {
        bool& flag;
        ~Fim() { flag = false; }
    } fim{gerandoCusto_};
    if (MainTable->State() == db::DataSetState::Edit) {
        Gravar(*MainTable);
    } else if (MainTable->UpdatesPending()) {
        // Posted inside a save: written now in its transaction, so that the invoice's split is of the new value;
        // the save's own apply then finds it written, and its rollback makes it pending again.
        MainTable->ApplyUpdates();
    }
    db::Database& db = *MainTable->RequireDatabase();
    db.RunAtomically([&] {
        db::Query q(kDataBase);
        q.SQL().SetText(kSqlGeraCusto);
        q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota.AsValue());
        q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Chave());
        const QDate vencimento = DBDateEdit3->Date();
        if (vencimento.isValid())
            q.ParamByName("DATA_VENCIMENTO")
                .SetAsDate(db::Date::FromYmd(vencimento.year(), vencimento.month(), vencimento.day()));
        else
            q.ParamByName("DATA_VENCIMENTO").SetValue(db::Value{});
        q.Open();
    });
    ReabreComChave(Q_Custo_Titulo_Pagar, "SEQUENCIAL_TITULO_PAGAR");
}

}  // namespace kavri
