// The small field rules of the bank pages: payee person type, DOC purposes and kinds, the balance-query time.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "ui/EventGuard.h"

namespace kavri {

void TF_Titulo_Pagar_Detalhe_Modalidade::ConectaRegras() {
    // The five payee-name edits share one exit rule. DBEdit5 and AdrockDBRadioGroup6 share the DOC
    // purpose default.
    for (ui::DBEdit* e : {DBEdit32, edtSofisaFavorecido, edtBanrisulFavorecido, edtSafraFavorecido, DBEdit4})
        e->OnExit = [this] { FavorecidoExit(); };
    DBEdit5->OnExit = [this] { FinalidadeHSBCExit(); };
    AdrockDBRadioGroup6->OnExit = [this] { FinalidadeHSBCExit(); };
    ui::connectGuarded(AdrockRadioGroup2, &ui::CustomRadioGroup::itemChosen, this, [this] { AdrockRadioGroup2Click(); });
    AdrockRadioGroup2->OnExit = [this] { AdrockRadioGroup2Exit(); };
    AdrockRadioGroup3->OnExit = [this] { AdrockRadioGroup3Exit(); };
    AdrockDBDateTimeEdit4->OnExit = [this] { AdrockDBDateTimeEdit4Exit(); };
    cxDBRadioGroup10->OnExit = [this] { cxDBRadioGroup10Exit(); };
}

// As soon as a payee name is present, the person type is set to "F", whatever it held before.
void TF_Titulo_Pagar_Detalhe_Modalidade::FavorecidoExit() {
    if (!Campo("RAZAO_SOCIAL_FAVORECIDO").IsNull()) Campo("TIPO_PESSOA_FAVORECIDO").SetAsString("F");
}

// A null DOC purpose becomes "20"; a purpose already set is kept.
void TF_Titulo_Pagar_Detalhe_Modalidade::FinalidadeHSBCExit() {
    if (Campo("FINALIDADE_DOC").IsNull()) Campo("FINALIDADE_DOC").SetAsString("20");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Click() {
    // Index 1 shows AdrockRadioGroup4 and hides AdrockRadioGroup3. Any other index, including -1,
    // does the reverse.
    const bool mesmaTitularidade = AdrockRadioGroup2->ItemIndex() == 1;
    AdrockRadioGroup3->setVisible(!mesmaTitularidade);
    AdrockRadioGroup4->setVisible(mesmaTitularidade);
}

// This acts only while the DOC purpose is null. It writes "1", then moves focus to whichever group
// AdrockRadioGroup2Click left visible on TabSheet_doc.
void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit() {
    if (!Campo("FINALIDADE_DOC").IsNull()) return;
    Campo("FINALIDADE_DOC").SetAsString("1");
    if (AdrockRadioGroup3->isVisibleTo(TabSheet_doc)) AdrockRadioGroup3->setFocus();
    else AdrockRadioGroup4->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup3Exit() {
    db::Field& tipo = Campo("TIPO_CONTA");
    // A null, "1" or "2" account type is rewritten to "01" and focus moves on. Any other value,
    // such as "01" itself, leaves the field and focus alone.
    if (!(tipo.IsNull() || tipo.AsString() == "1" || tipo.AsString() == "2")) return;
    tipo.SetAsString("01");
    AdrockDBRadioGroup1->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBDateTimeEdit4Exit() {
    db::Field& livre = Campo("CAMPO_LIVRE");
    // Only "C" or "D" is kept; any other text becomes "C". Focus moves to AdrockRadioGroup2 in
    // every case.
    if (livre.AsString() != "C" && livre.AsString() != "D") livre.SetAsString("C");
    AdrockRadioGroup2->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit() {
    // Nothing happens while cxDBRadioGroup18 is hidden on TabDDA.
    if (!cxDBRadioGroup18->isVisibleTo(TabDDA)) return;
    if (Campo("TIPO_DOCUMENTO").IsNull()) Campo("TIPO_DOCUMENTO").SetAsString("01");
    cxDBRadioGroup18->setFocus();
}

}  // namespace kavri
