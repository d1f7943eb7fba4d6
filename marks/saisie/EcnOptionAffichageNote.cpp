// The marks screen's display options dialog: each box writes its option at once.
#include "marks/saisie/EcnOptionAffichageNote.h"

#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"

namespace tvl {

using namespace vcl;

OptionsAffichageNotes OptionsNotes;
TFicheOptionAffichageNote* FicheOptionAffichageNote = nullptr;

// Only the sub-service choice survives: it is read first because assigning a fresh structure would
// put it back to true. Afterwards the raw average is on, rank and both counts are off.
void InitialiserOptionsAffichageNotes() {
    const bool sousServices = OptionsNotes.ColonnesSousServices;
    OptionsNotes = {};
    OptionsNotes.ColonnesSousServices = sousServices;
}

void DemanderActualisationAffichageNotes() { RegistreCoquille().AppelerCrochets(kCrochetActualiserAffichageNotes, 0); }

namespace {
TCheckBox* CaseEcnOptionAffichageNote(QWidget* parent, const char* nom, int t, const std::string& texte) {
    auto* c = new TCheckBox(parent);
    c->SetName(nom);
    c->SetBounds(12, t, 300, 20);
    c->SetCaption(texte);
    return c;
}
QRadioButton* Radio(QWidget* parent, const char* nom, int t, const std::string& texte) {
    auto* r = new QRadioButton(AnsiToQString(texte), parent);
    r->setObjectName(nom);
    r->setGeometry(36, t, 280, 20);
    // Qt does not let the checked button of an auto-exclusive set be unchecked. With the property
    // off both buttons can be cleared, which unticking the count box needs; the click handlers in
    // the constructor keep the two apart instead.
    r->setAutoExclusive(false);
    return r;
}
} // namespace

// Loads the options into the controls, then wires the handlers. These listen to clicked, which Qt
// emits for the user's action and not for setChecked, so a handler that sets another button does
// not start a second one.
TFicheOptionAffichageNote::TFicheOptionAffichageNote(bool offrirSousServices) {
    SetName("FicheOptionAffichageNote");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnOptionAffichageNoteTitre"));
    CBAfficherMoyenneBrute = CaseEcnOptionAffichageNote(this, "CBAfficherMoyenneBrute", 10, "Afficher la moyenne brute de l'\xE9l\xE8ve");
    CBAfficherClassementEleve = CaseEcnOptionAffichageNote(this, "CBAfficherClassementEleve", 34, "Afficher le classement de l'\xE9l\xE8ve");
    CBAfficherNombreNotes = CaseEcnOptionAffichageNote(this, "CBAfficherNombreNotes", 58, TraduireCle("EcnOptionAffichageNoteAfficherNombre"));
    RBAfficherNbNotesSupDix = Radio(this, "RBAfficherNbNotesSupDix", 80, TraduireCle("EcnOptionAffichageNoteSuperieurMoyenne"));
    RBAfficherNbNotesSupMoyenneClasse =
        Radio(this, "RBAfficherNbNotesSupMoyenneClasse", 102, TraduireCle("EcnOptionAffichageNoteSuperieurMoyClasse"));
    CBAfficherColonnesSS = CaseEcnOptionAffichageNote(this, "CBAfficherColonnesSS", 128, "Afficher les colonnes moyennes par sous services");
    // The sub-service box ends at 148, so with it the close button sits at 160. Without it the
    // last control is the radio button ending at 122 and the button moves up to 136; the form is
    // then 171 high instead of 195.
    const int haut = offrirSousServices ? 160 : 136;
    BtnFermer = vcl::Child<TButton>(this, "BtnFermer").Bounds(120, haut, 90, 25).Caption("Fermer");
    SetBounds(0, 0, 330, haut + 35);

    const OptionsAffichageNotes& o = OptionsNotes;
    CBAfficherMoyenneBrute->SetChecked(o.MoyenneBrute);
    CBAfficherClassementEleve->SetChecked(o.Classement);
    // The count box has no option of its own: it is ticked when either count is on, and the radio
    // buttons are enabled only then.
    const bool compter = o.NbNotesSupDix || o.NbNotesSupMoyenneClasse;
    CBAfficherNombreNotes->SetChecked(compter);
    RBAfficherNbNotesSupDix->setChecked(o.NbNotesSupDix);
    RBAfficherNbNotesSupMoyenneClasse->setChecked(o.NbNotesSupMoyenneClasse);
    RBAfficherNbNotesSupDix->setEnabled(compter);
    RBAfficherNbNotesSupMoyenneClasse->setEnabled(compter);
    CBAfficherColonnesSS->SetVisible(offrirSousServices);
    CBAfficherColonnesSS->SetChecked(o.ColonnesSousServices);

    QObject::connect(CBAfficherMoyenneBrute, &QCheckBox::clicked, [this] { OptionsNotes.MoyenneBrute = CBAfficherMoyenneBrute->Checked(); });
    QObject::connect(CBAfficherClassementEleve, &QCheckBox::clicked,
                     [this] { OptionsNotes.Classement = CBAfficherClassementEleve->Checked(); });
    QObject::connect(CBAfficherColonnesSS, &QCheckBox::clicked,
                     [this] { OptionsNotes.ColonnesSousServices = CBAfficherColonnesSS->Checked(); });
    QObject::connect(CBAfficherNombreNotes, &QCheckBox::clicked, [this] { CBAfficherNombreNotesClick(); });
    // The other button is cleared before RadioClick, which copies the state of both.
    QObject::connect(RBAfficherNbNotesSupDix, &QRadioButton::clicked, [this] {
        RBAfficherNbNotesSupMoyenneClasse->setChecked(false);
        RadioClick();
    });
    QObject::connect(RBAfficherNbNotesSupMoyenneClasse, &QRadioButton::clicked, [this] {
        RBAfficherNbNotesSupDix->setChecked(false);
        RadioClick();
    });
    // mrOk is what makes AfficherOptionsAffichageNotes ask for the refresh; the options themselves
    // are already written by then.
    QObject::connect(BtnFermer, &QPushButton::clicked, [this] { SetModalResult(mrOk); });
}

void TFicheOptionAffichageNote::CBAfficherNombreNotesClick() {
    if (CBAfficherNombreNotes->Checked()) {
        // Unticking clears both flags, so a later tick finds this one false and selects the count
        // against ten.
        const bool classe = OptionsNotes.NbNotesSupMoyenneClasse;
        RBAfficherNbNotesSupMoyenneClasse->setChecked(classe);
        RBAfficherNbNotesSupDix->setChecked(!classe);
        RBAfficherNbNotesSupDix->setEnabled(true);
        RBAfficherNbNotesSupMoyenneClasse->setEnabled(true);
        RadioClick();
    } else {
        RBAfficherNbNotesSupDix->setChecked(false);
        RBAfficherNbNotesSupMoyenneClasse->setChecked(false);
        OptionsNotes.NbNotesSupDix = false;
        OptionsNotes.NbNotesSupMoyenneClasse = false;
        RBAfficherNbNotesSupDix->setEnabled(false);
        RBAfficherNbNotesSupMoyenneClasse->setEnabled(false);
    }
}

void TFicheOptionAffichageNote::RadioClick() {
    OptionsNotes.NbNotesSupDix = RBAfficherNbNotesSupDix->isChecked();
    OptionsNotes.NbNotesSupMoyenneClasse = RBAfficherNbNotesSupMoyenneClasse->isChecked();
}

// A form left from an earlier opening is deleted only if DesinscrireFicheOuverte returns true; the
// pointer is cleared in both cases.
void AfficherOptionsAffichageNotes(bool offrirSousServices) {
    if (FicheOptionAffichageNote) {
        if (DesinscrireFicheOuverte(FicheOptionAffichageNote)) delete FicheOptionAffichageNote;
        FicheOptionAffichageNote = nullptr;
    }
    auto* f = FicheOptionAffichageNote = new TFicheOptionAffichageNote(offrirSousServices);
    if (f->ShowModal() == mrOk) DemanderActualisationAffichageNotes();
    // The form is not deleted on closing: it is registered with the address of the global pointer,
    // and the next opening deals with it.
    InscrireFicheOuverte(f, &FicheOptionAffichageNote);
}

} // namespace tvl
