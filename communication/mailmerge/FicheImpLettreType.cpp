/*
 * Runs a modal dialog that prints or previews letter templates. LancerImpressionLettresTypes fills
 * the form's two lists and has AfficherChoix set the radio buttons before the form is shown; the
 * preview and the printing then both take their templates from LettresChoisies. The print button
 * only checks the printer and sets mrOk. The printing itself starts from FormClose, inside the
 * wait window, where ImprimerLettresTypesChoisies builds a single job with the one Courrier
 * document, reloaded for each template.
 */
#include "communication/mailmerge/FicheImpLettreType.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <optional>
#include <string>

#include "communication/letters/DocumentCourrier.h"
#include "communication/mailmerge/ApercuCourrier.h"
#include "communication/mailmerge/ImprimanteCourrier.h"
#include "controls/VclDialogue.h"
#include "controls/VclPanel.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/dialogs/SortiePdf.h"
#include "print/panel/VclQrImprimante.h"
#include "recordstore/Stockage.h"
#include "tables/communication/TvlLettreType.h"

namespace tvl {

using namespace vcl;

namespace {

QString Texte(const std::string& t) { return win::ToQString(t); }

// Sorts first because std::unique only drops neighbouring repeats: {7, 3, 7} becomes {3, 7}. A
// template listed twice is therefore printed once per copy asked, and the number shown beside the
// selection counts distinct templates.
std::vector<uint32_t> Ensemble(std::span<const uint32_t> l) {
    std::vector<uint32_t> v(l.begin(), l.end());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

} // namespace

TFicheImpLettreType::TFicheImpLettreType() : Courrier(std::make_unique<TTvlCourrier>(nullptr, true)) {
    SetName("FicheImpLettreType");
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 380, 200);
    SetCaption(TraduireCle("EcnImpLettreTypeImpression"));

    GroupBoxChoixEleve = new QGroupBox(Texte(TraduireCle("EcnImpLettreTypeGroupBoxChoixEleve")), this);
    GroupBoxChoixEleve->setObjectName("GroupBoxChoixEleve");
    GroupBoxChoixEleve->setGeometry(8, 8, 364, 72);
    RdBtnSelection = new QRadioButton(GroupBoxChoixEleve);
    RdBtnSelection->setObjectName("RdBtnSelection");
    RdBtnSelection->setGeometry(12, 22, 340, 20);
    RdBtnTous = new QRadioButton(GroupBoxChoixEleve);
    RdBtnTous->setObjectName("RdBtnTous");
    RdBtnTous->setGeometry(12, 44, 340, 20);

    Panel1 = PanneauPlat(this, "Panel1", TAlign::alNone);
    Panel1->SetBounds(8, 88, 364, 68);
    LabelNCopie = new QLabel(Texte(TraduireCle("EcnImpLettreTypeNbCopies")), Panel1);
    LabelNCopie->setObjectName("LabelNCopie");
    LabelNCopie->setGeometry(4, 8, 96, 20);
    ComboBoxNCopie = new QComboBox(Panel1);
    ComboBoxNCopie->setObjectName("ComboBoxNCopie");
    ComboBoxNCopie->setGeometry(104, 6, 56, 22);
    for (int i = 1; i <= 10; ++i) ComboBoxNCopie->addItem(QString::number(i));
    ComboBoxNCopie->setCurrentIndex(0);
    LabelImprimante = new QLabel(Texte(TraduireCle("EcnImpLettreTypeImprimante")), Panel1);
    LabelImprimante->setObjectName("LabelImprimante");
    LabelImprimante->setGeometry(4, 38, 96, 20);
    LabelNomImprimante = new QLabel(Panel1);
    LabelNomImprimante->setObjectName("LabelNomImprimante");
    LabelNomImprimante->setGeometry(104, 38, 164, 20);
    BtnConfigurer = vcl::Child<TButton>(Panel1, "BtnConfigurer").Bounds(272, 36, 88, 25)
                        .Caption(TraduireCle("EcnImpLettreTypeConfigurer"));

    // Escape clicks it from any control of the form, the window active or not.
    BtnFermer = vcl::TChild<vcl::TButton>(new TBoutonDialogue(this, true)).Bounds(8, 166, 88, 25)
                    .Caption(TraduireCle("EcnImpLettreTypeFermer"));
    BtnFermer->setObjectName("BtnFermer");
    BtnApercu = vcl::Child<TButton>(this, "BtnApercu").Bounds(188, 166, 88, 25).Caption(TraduireCle("EcnImpLettreTypeApercu"));
    BtnImprimer =
        vcl::Child<TButton>(this, "BtnImprimer").Bounds(284, 166, 88, 25).Caption(TraduireCle("EcnImpLettreTypeImprimer"));

    BtnFermer->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    BtnApercu->OnClick = [this](TObject*) { BtnApercuClick(); };
    BtnConfigurer->OnClick = [this](TObject*) { BtnConfigurerClick(); };
    BtnImprimer->OnClick = [this](TObject*) { BtnImprimerClick(); };
    OnClose = [this](TObject*, TCloseAction&) { FormClose(); };

    // The dialog still opens without a printer, since the preview does not need one. Only the
    // configuration button is disabled here; the print button stays enabled and BtnImprimerClick
    // tests the printer again at each click.
    if (AucuneImprimanteCourrier()) {
        AfficherMessage(true, TraduireCle("EcnPublipostageAucuneImprimante"), "", gmSimple, mbOK);
        LabelNomImprimante->clear();
        BtnConfigurer->setEnabled(false);
    } else {
        AfficherNomImprimante();
    }
}

TFicheImpLettreType::~TFicheImpLettreType() = default;

void TFicheImpLettreType::AfficherNomImprimante() { LabelNomImprimante->setText(Texte(NomImprimanteCourrier())); }

// Must run once both lists are filled, as the default choice and the number shown come from them.
// With nothing selected the first choice is disabled and the second one checked, so
// LettresChoisies cannot return an empty selection in place of the full list.
void TFicheImpLettreType::AfficherChoix() {
    NombreSelectionnees = LettresSelectionnees.size();
    if (NombreSelectionnees != 0) {
        RdBtnSelection->setEnabled(true);
        RdBtnSelection->setChecked(true);
    } else {
        RdBtnSelection->setEnabled(false);
        RdBtnTous->setChecked(true);
    }
    RdBtnSelection->setText(Texte(TraduireCle("EcnImpLettreTypeSelectionnees") + " (" + std::to_string(NombreSelectionnees) + ")"));
    RdBtnTous->setText(Texte(TraduireCle("EcnImpLettreTypeToutes")));
}

// Returns a reference to one of the form's own vectors, not a copy: it holds only while the form
// lives and the lists are left alone.
const std::vector<uint32_t>& TFicheImpLettreType::LettresChoisies() const {
    return RdBtnSelection->isChecked() ? LettresSelectionnees : ToutesLettres;
}

void TFicheImpLettreType::BtnApercuClick() { ApercuLettresTypes(LettresChoisies()); }

// The configuration may end on another printer, so the name shown is read again afterwards.
void TFicheImpLettreType::BtnConfigurerClick() {
    ImprimantePanneau.Configurer();
    AfficherNomImprimante();
}

void TFicheImpLettreType::BtnImprimerClick() {
    // paper needs a printer, one that is there and takes documents: otherwise the dialog stays open
    // with its preview
    TVyxPrinter& imprimante = VyxPrinter();
    if (!imprimante.ImprimanteDisponible()) {
        AfficherMessage(true, TraduireCle("EcnPublipostageAucuneImprimante"), "", gmSimple, mbOK);
        return;
    }
    // EtatImprimanteChoisie also fills nom, which the message needs. The flag passed on tells a
    // printer that refuses from the other states that are not ready.
    std::string nom;
    const TEtatImprimante etat = imprimante.EtatImprimanteChoisie(nom);
    if (etat != TEtatImprimante::Prete) {
        AnnoncerImprimanteIndisponible(nom, etat == TEtatImprimante::Refus);
        return;
    }
    SetModalResult(mrOk);
}

// Closing with any result but mrOk prints nothing. The form's controls are still there at this
// point, so the radio buttons and the number of copies can be read during the run.
void TFicheImpLettreType::FormClose() {
    if (ModalResult() != mrOk) return;
    bool imprime = true;
    ExecuterMethodeAvecFenetrePatienter(TraduireCle("EcnPublipostageImpreesionEnCours"), false, true,
                                        [this, &imprime] { imprime = ImprimerLettresTypesChoisies(); });
    if (!imprime) {
        std::string nom;
        // Called again only for the printer's name; the state it returns is not used, as the job
        // has already failed.
        VyxPrinter().EtatImprimanteChoisie(nom);
        AnnoncerImprimanteIndisponible(nom, true);
    }
}

bool TFicheImpLettreType::ImprimerLettresTypesChoisies() {
    // The box lists 1 to 10 from index 0, so the third entry, index 2, gives 3 copies.
    const int copies = ComboBoxNCopie->currentIndex() + 1;
    TTravailCourriers travail(TraduireCle("EcnImpLettreTypeImpression"));
    for (const uint32_t n : LettresChoisies()) {
        // the wait window's button is read between letters
        QCoreApplication::processEvents();
        // Leaves the loop instead of returning, so the letters added before the interruption still
        // reach Terminer below.
        if (PatienterImp && PatienterImp->Interrompu) break;
        const std::optional<LettreType> modele = LireEnregistrement<LettreType>(n);
        if (!modele) continue;
        const std::string fichier = modele->Fichier.Texte();
        if (fichier.empty() || !Courrier->Charger(fichier, true)) continue;
        Courrier->Reformater();
        // Copies are grouped by template: two copies of A and B come out as A, A, B, B. The
        // document is loaded and laid out once for all its copies.
        for (int c = 0; c < copies; ++c)
            if (!travail.Ajouter(*Courrier)) return false;
    }
    // A run that added no page, because every template was skipped or the user stopped at once,
    // counts as a success and ends no job; otherwise FormClose would announce a printer failure.
    return travail.Pages() == 0 || travail.Terminer();
}

bool LancerImpressionLettresTypes(std::span<const uint32_t> selectionnees, std::span<const uint32_t> toutes) {
    auto fiche = std::make_unique<TFicheImpLettreType>();
    fiche->LettresSelectionnees = Ensemble(selectionnees);
    fiche->ToutesLettres = Ensemble(toutes);
    fiche->AfficherChoix();
    return fiche->ShowModal() == mrOk;
}

} // namespace tvl
