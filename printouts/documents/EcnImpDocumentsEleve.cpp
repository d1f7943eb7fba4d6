/*
 * Prints several kinds of document for a group of pupils from one window. A table gives each kind
 * its bit, its label, its access test and a factory, and the factory hides an existing print form,
 * or the bulletin engine, behind TDocumentLot. The window takes its list of pupils once, on
 * construction; showing it restores the ticked kinds and builds the documents, closing it saves
 * the ticks and destroys them. Both printing and settings go through MenerDocument, which hands
 * the window's copies, colour and selection to a document before running it. Compteur grows with
 * each successful print, and callers compare it before and after to learn whether anything came
 * out.
 */
#include "printouts/documents/EcnImpDocumentsEleve.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatEcransImpression.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDialogue.h"
#include "controls/VclPanel.h"
#include "dialogs/ElevesPanel.h"
#include "guidance/impressions/ImpSaisieOrientation.h"
#include "marks/releves/impression/ImpressionReleve.h"
#include "objectdb/Traduction.h"
#include "people/LignesRessources.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/device/CourrielBulletin.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/dialogs/SortiePdf.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/results/EcnImpFicheBrevet2008.h"
#include "printouts/results/EcnImpResultatSuiviAnTableau.h"
#include "printouts/sheets/EcnImpRessourceEleveIdentVS.h"
#include "schoollife/discipline/ImpRecapPunitionSanction.h"
#include "schoollife/followup/ImpSuivisParEleve.h"
#include "schoollife/pupil/ImpEleveAbsenceRetardCumul.h"
#include "schoollife/pupil/ImpRecapAbsRetListe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

using vcl::AnsiToQString;

namespace {

// Serves both as the name of the saved options and as the key registered with the dispatcher, so
// it must stay equal to the text the dispatcher returns for the pupil information views. Changing
// it alone would leave the command without an answer and the saved options unread.
constexpr const char* kOptionsImpDocumentsEleve = "impDocumentsEleve";
constexpr const char* kEnregistrementDocumentsCoches = "DocumentsCoches";

// Does not own the window. It points to the last one built, so that FinaliserImpDocumentsEleve can
// close it.
TFicheImpDocumentsEleve* OuverteImpDocumentsEleve = nullptr;

// Une fiche d'impression menée par le lot : ce qui diffère d'une fiche à l'autre est dit à la
// construction.
template <class Fiche> class DocumentFiche : public TDocumentLot {
public:
    // The form is a direct member built from the forwarded arguments, so it lives exactly as long
    // as its document.
    template <class... A> explicit DocumentFiche(A&&... a) : fiche_(std::forward<A>(a)...) {}
    // The factory must set Selection and Lancer before the document is used: calling an empty
    // std::function throws std::bad_function_call.
    std::function<void(Fiche&, bool)> Selection;
    std::function<bool(Fiche&, uint32_t, uint32_t)> Lancer;

    TQRVCLImprimante* Panneau() override { return fiche_.QRVCLImprimante1; }
    // The panel and the report each keep their own mode, so both are set together.
    void DefinirMode(uint8_t mode) override {
        fiche_.QRVCLImprimante1->DefinirModeImpression(mode);
        fiche_.QRVCLReport1.ModeImpression = mode;
    }
    void DefinirSelection(bool selection) override { Selection(fiche_, selection); }
    void MontrerReglages() override { fiche_.ShowModal(); }
    bool Imprimer(uint32_t bouton, uint32_t eleve) override { return Lancer(fiche_, bouton, eleve); }

private:
    Fiche fiche_;
};

// Le bulletin n'a pas de fiche : le moteur des bulletins, genre 14, le produit.
class DocumentBulletin : public TDocumentLot {
public:
    // With no panel, MenerDocument cannot pass the number of copies that way; the bulletin takes
    // it from Copies instead, and ConfigurationImprimante skips this document.
    TQRVCLImprimante* Panneau() override { return nullptr; }
    void DefinirMode(uint8_t) override {}
    void DefinirSelection(bool selection) override { selection_ = selection; }
    // The engine has one entry point for settings and printing, told apart by its first argument:
    // mode 4 here, the button number in Imprimer. The settings call names no pupil and passes 0.
    void MontrerReglages() override { NotesEcrans.ImprimerBulletins(kModeReglagesBulletins, selection_ ? 1 : 0, Copies, 0); }
    bool Imprimer(uint32_t bouton, uint32_t eleve) override {
        return NotesEcrans.ImprimerBulletins(int32_t(bouton), selection_ ? 1 : 0, Copies, eleve);
    }
    static constexpr int32_t kModeReglagesBulletins = 4;

private:
    bool selection_ = true;
};

// Le relevé prend la demande du lot : les élèves choisis et leurs classes, sans lire ses écrans.
DemandeImpressionReleves DemandeReleveDuLot(const DemandeFicheEleve& d, bool selection) {
    // Coming from the pupils' screen, Selection is used whatever the flag says, because
    // DemandeDocumentsEleveEcran leaves Extraction empty there.
    DemandeImpressionReleves r;
    r.Eleves = selection || d.DeQuelEcran == DemandeFicheEleve::Eleves ? d.Selection : d.Extraction;
    const double debut = PremiereDateAnneeRelations();
    // Looks up each pupil's class over the school year, from its first day to 364 days later. A
    // class of 0 means none was found and is skipped, and a class enters the list once, in order
    // of first appearance: pupils in classes 12, 0, 12 and 7 give 12, 7.
    for (const uint32_t e : r.Eleves) {
        const uint32_t c = LireClasseEleveEntreDates(e, debut, debut + 364);
        if (c && std::find(r.Classes.begin(), r.Classes.end(), c) == r.Classes.end()) r.Classes.push_back(c);
    }
    return r;
}

// La fiche d'identité et le dossier de la vie scolaire ont la même forme de lot.
template <class Fiche> std::unique_ptr<TDocumentLot> CreerFicheEleve(QWidget* owner, TDemandeLot lot) {
    // The lot is handed over as a function, not as ready lists, so the form can ask for the pupils
    // when it needs them.
    auto d = std::make_unique<DocumentFiche<Fiche>>(owner, uint8_t(1), lot);
    d->Selection = [](Fiche& f, bool s) { f.ImprimerSelection = s; };
    d->Lancer = [](Fiche& f, uint32_t b, uint32_t e) { return f.Imprimer(b, e); };
    return d;
}

// Le cumul, le récapitulatif des sanctions et la fiche brevet reçoivent les deux listes du lot ;
// depuis l'écran des élèves, son extraction est sa sélection.
template <class Fiche, class Listes = ElevesLotImpression>
std::unique_ptr<TDocumentLot> CreerFicheElevesLot(QWidget* owner, TDemandeLot lot) {
    // The lists are made again at each call of the closure. Their order matters, since Listes is
    // filled by position: the selection first, then the wider list.
    auto d = std::make_unique<DocumentFiche<Fiche>>(owner, uint8_t(1), [lot] {
        const DemandeFicheEleve x = lot();
        return Listes{x.Selection, x.DeQuelEcran == DemandeFicheEleve::Eleves ? x.Selection : x.Extraction};
    });
    d->Selection = [](Fiche& f, bool s) { f.ImprimerSelection = s; };
    d->Lancer = [](Fiche& f, uint32_t b, uint32_t e) { return f.Imprimer(b, e); };
    return d;
}

std::unique_ptr<TDocumentLot> CreerReleve(QWidget* owner, TDemandeLot lot) {
    auto d = std::make_unique<DocumentFiche<TFicheImpNotesReleve>>(owner, uint8_t(1));
    // Both closures below need the same flag. Captured by value, a plain bool would give each its
    // own copy, and Lancer would never see what Selection stored.
    auto selection = std::make_shared<bool>(true);
    d->Selection = [selection](TFicheImpNotesReleve&, bool s) { *selection = s; };
    d->Lancer = [selection, lot](TFicheImpNotesReleve& f, uint32_t b, uint32_t e) {
        // The demand is rebuilt before each launch, so a change between selection and extraction
        // counts at the next print. SelectionRadio stays true in both cases because
        // DemandeReleveDuLot has already settled which pupils to take.
        f.DefinirDemande(DemandeReleveDuLot(lot(), *selection));
        f.SelectionRadio = true;
        return f.LancerImpressionReleve(b, false, e, nullptr, false);
    };
    return d;
}

// Le suivi pluriannuel reçoit les élèves du lot ; depuis l'écran des élèves, son extraction est sa
// sélection.
std::unique_ptr<TDocumentLot> CreerSuiviPluriannuelLot(QWidget* owner, TDemandeLot lot) {
    auto d = std::make_unique<DocumentFiche<TFicheImpResultatSuiviAnTableau>>(owner, uint8_t(1), [lot] {
        const DemandeFicheEleve x = lot();
        DemandeImpSuiviPluriannuel r;
        r.Affiche = true;
        for (const uint32_t e : x.Selection) r.Choisies.push_back({e, false});
        for (const uint32_t e : x.DeQuelEcran == DemandeFicheEleve::Eleves ? x.Selection : x.Extraction) r.Toutes.push_back({e, false});
        return r;
    });
    d->Selection = [](TFicheImpResultatSuiviAnTableau& f, bool s) { f.RessourceSelectionLot = s; };
    d->Lancer = [](TFicheImpResultatSuiviAnTableau& f, uint32_t b, uint32_t e) { return f.ImprimerSuiviPluriannuel(b, e); };
    return d;
}

std::unique_ptr<TDocumentLot> CreerBulletin(QWidget*, TDemandeLot) { return std::make_unique<DocumentBulletin>(); }

std::unique_ptr<TDocumentLot> CreerRecapitulatifAbsence(QWidget* owner, TDemandeLot lot) {
    auto d = std::make_unique<DocumentFiche<TFicheimpAbsenceRecapAbsRetListe>>(owner, uint8_t(1), [lot] {
        // Starts from the demand published by the absence screen and replaces just the two pupil
        // lists, so its other fields keep the screen's values.
        DemandeImpressionRecapAbsRet r = DemandeImpressionRecapAbsRetEcran();
        const DemandeFicheEleve x = lot();
        r.Selection = x.Selection;
        r.Tous = x.DeQuelEcran == DemandeFicheEleve::Eleves ? x.Selection : x.Extraction;
        return r;
    });
    d->Selection = [](TFicheimpAbsenceRecapAbsRetListe& f, bool s) { f.ImprimerSelection = s; };
    d->Lancer = [](TFicheimpAbsenceRecapAbsRetListe& f, uint32_t b, uint32_t e) { return f.ImprimerRecapAbsRet(b, e); };
    return d;
}

std::unique_ptr<TDocumentLot> CreerSuiviAbsence(QWidget* owner, TDemandeLot lot) {
    auto d = std::make_unique<DocumentFiche<TFicheImpSuivisParEleve>>(owner, kModeImpSuivisInclus, true, [lot] {
        // As for the absence summary, the batch replaces the pupil lists and leaves the rest of
        // the source as SourceLotSuivisParEleve gave it.
        SourceImpSuivisParEleve s = SourceLotSuivisParEleve();
        const DemandeFicheEleve x = lot();
        s.Selection = x.Selection;
        s.Extraction = x.DeQuelEcran == DemandeFicheEleve::Eleves ? x.Selection : x.Extraction;
        return s;
    });
    d->Selection = [](TFicheImpSuivisParEleve& f, bool s) { f.DefinirSelectionDemandee(s); };
    d->Lancer = [](TFicheImpSuivisParEleve& f, uint32_t b, uint32_t e) { return f.Imprimer(b, e); };
    return d;
}

// La fiche d'orientation reçoit les deux listes du lot et se mène élève par élève.
std::unique_ptr<TDocumentLot> CreerOrientation(QWidget* owner, TDemandeLot lot) {
    using Fiche = TFicheImpOrientationSaisieOrientation;
    auto d = std::make_unique<DocumentFiche<Fiche>>(owner, uint8_t(1), [lot] {
        const DemandeFicheEleve x = lot();
        const bool eleves = x.DeQuelEcran == DemandeFicheEleve::Eleves;
        // The third value tells the form that the lists come from the pupils' screen, where both
        // hold the same pupils.
        return DemandeImpSaisieOrientation{x.Selection, eleves ? x.Selection : x.Extraction, eleves};
    });
    d->Selection = [](Fiche& f, bool s) { f.ImprimerSelection = s; };
    d->Lancer = [](Fiche& f, uint32_t b, uint32_t e) { return f.ImprimerOrientation(b, e); };
    return d;
}

// An empty test counts as a refusal, so a row without one is not offered.
bool Droit(const std::function<bool()>& d) { return d && d(); }

// Le choix de période ancré couvre l'année complète.
bool PeriodeAnneeComplete() { return AffichagePeriodes.Selection.Genre == 1; }

} // namespace

// ---- la table des documents -------------------------------------------------------------------------

const std::array<DocumentEleve, kNombreDocumentsEleve>& DocumentsEleve() {
    // A row's position is its rank, shared by CheckBox, Button, Label and documents_, and rank 0
    // has a place of its own in Emplacement. The saved ticks use the bits, so moving rows does not
    // disturb them, while changing a bit would. The second field also builds widget names and the
    // tooltip key. The two booleans mark a label with (*): the first from any screen, the second
    // when the window was opened from classes or groups. Access tests are functions because rights
    // and the chosen period can change: the bulletin disappears while the period is the complete
    // year.
    static const std::array<DocumentEleve, kNombreDocumentsEleve> t{{
        {kDocFiche, "Fiche", "EcnImpDocumentsEleveFiche", false, false, [] { return AdministrationEcrans.AutoriseAccesFicheEleve(); },
         CreerFicheEleve<TFicheImpRessourceClasseIdent>},
        {kDocReleve, "Releve", "EcnImpDocumentsEleveReleve", true, false, [] { return AdministrationEcrans.AutoriseImpressionReleve(); },
         CreerReleve},
        {kDocBulletin, "Bulletin", "EcnImpDocumentsEleveBulletin", true, false,
         [] { return AdministrationEcrans.AutoriseImpressionBulletin() && !PeriodeAnneeComplete(); }, CreerBulletin},
        {kDocSuiviPluriannuel, "SuiviPluriannuel", "EcnImpDocumentsEleveSuiviPluriannuel", false, false,
         [] { return AdministrationEcrans.AutoriseAccesSuiviPluriannuel(); }, CreerSuiviPluriannuelLot},
        {kDocBrevet, "Brevet", "EcnImpDocumentsEleveBrevet", false, false,
         // le test de l'onglet brevet de la fiche : une classe de 3EME parmi celles choisies
         [] {
             // Three conditions must hold: the right to print, a class of that level in the base,
             // and a selection concerned by the exam. The last is read from the screens at each
             // call.
             return AdministrationEcrans.AutoriseImpressionNotanet() && ClassesExistentEnTroisieme() &&
                    LireEtatEcransImpression().ExamenPourSelection;
         },
         CreerFicheElevesLot<TFicheImpResultatFicheBrevet, DemandeImpFicheBrevet>},
        {kDocOrientation, "Orientation", "EcnImpDocumentsEleveOrientation", false, false,
         [] { return AdministrationEcrans.AutoriseAccesOrientation(); }, CreerOrientation},
        {kDocVieScolaire, "VieScolaire", "EcnImpDocumentsEleveVieScolaire", false, true,
         [] { return AdministrationEcrans.AutoriseAccesSuiviAdministratif(); },
         CreerFicheEleve<TFicheImpRessourceEleveIdentVS>},
        {kDocRecapitulatifAbsence, "RecapitulatifAbsence", "EcnImpDocumentsEleveRecapitulatifAbsence", true, false,
         [] { return AdministrationEcrans.AutoriseAccesAbsencesEleve(); }, CreerRecapitulatifAbsence},
        {kDocSuiviAbsence, "SuiviAbsence", "EcnImpDocumentsEleveSuiviAbsence", false, false,
         [] { return AdministrationEcrans.AutoriseAccesAbsencesEleve(); }, CreerSuiviAbsence},
        {kDocCumulAbsence, "CumulAbsence", "EcnImpDocumentsEleveCumulAbsence", false, false,
         [] { return AdministrationEcrans.AutoriseAccesAbsencesEleve(); }, CreerFicheElevesLot<TFicheImpEleveAbsenceRetardCumul>},
        {kDocSanction, "Sanction", "EcnImpDocumentsEleveSanction", true, false,
         [] { return AdministrationEcrans.AutoriseAccesPunition() || AdministrationEcrans.AutoriseAccesSanction(); },
         CreerFicheElevesLot<TFicheImpRecapPunitionSanction>},
    }};
    return t;
}

// Gives -1 when no row carries the bit. That includes 0, which DocumentDeLaPage returns for a page
// without a document, so ImprimerDocumentCourant can chain the two and test the rank alone.
int RangDocumentEleve(uint16_t bit) {
    const auto& t = DocumentsEleve();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].Bit == bit) return int(i);
    return -1;
}

// Translates the page shown in the pupil's file into a document bit. Pages 0 to 2 share one
// document, page 3 has none and falls to the default, and page 10 depends on the absence view:
// view 2 gives kDocSuiviAbsence, while a view not yet shown, 0, gives 0.
uint16_t DocumentDeLaPage(int page, uint8_t affichageAbsences) {
    switch (page) {
    case 0:
    case 1:
    case 2: return kDocFiche;
    case 4: return kDocReleve;
    case 5: return kDocBulletin;
    case 6: return kDocSuiviPluriannuel;
    case 7: return kDocBrevet;
    case 8: return kDocOrientation;
    case 9: return kDocVieScolaire;
    case 10:
        if (affichageAbsences == 1) return kDocRecapitulatifAbsence;
        if (affichageAbsences == 2) return kDocSuiviAbsence;
        if (affichageAbsences == 3) return kDocCumulAbsence;
        return 0;
    case 11: return kDocSanction;
    default: return 0;
    }
}

// A given name wins over the complete-year wording, which replaces an empty name when
// anneeComplete is true. With neither, the text ends without the second colon. For the name
// "Trimestre 1" it reads "(*) : ", the translated phrase, then " : Trimestre 1".
std::string LegendeDocumentsEleve(bool anneeComplete, const std::string& nomPeriode) {
    std::string nom = nomPeriode;
    if (nom.empty() && anneeComplete) nom = TraduireCle("EcnPeriodeAnneeComplete");
    std::string texte = "(*) : " + TraduireCle("EcnImpDocumentsEleveConcernentPeriode");
    if (!nom.empty()) texte += " : " + nom;
    return texte;
}

// ---- la fiche ---------------------------------------------------------------------------------------

TFicheImpDocumentsEleve::TFicheImpDocumentsEleve(QWidget* owner, std::function<DemandeFicheEleve()> demande)
    : TForm(owner), lireDemande_(std::move(demande)) {
    setObjectName("FicheImpDocumentsEleve");
    OuverteImpDocumentsEleve = this;
    // The pupils are read once and kept, so the documents work on the same lists even if the
    // screens change behind the window. Without a function the demand stays empty and Erreur is
    // set below.
    demande_ = lireDemande_ ? lireDemande_() : DemandeFicheEleve{};
    // This panel carries the common choices of copies, colour and pupils; the real reports belong
    // to the documents. Its layout options are therefore switched off.
    TQRVCLImprimante* p = CreerPanneauImpression(this, RapportBidon, {.Nom = "QRVCLImprimanteBidon", .Ressources = true});
    QRVCLImprimanteBidon = p;
    p->SetMiseEnPageAffichage(false);
    p->SetMargesAffichage(false);
    p->SetPoliceAffichage(false);
    p->SetOptionsDeListeAffichage(false);
    p->SetEnteteAffichage(false);
    p->SetPiedAffichage(false);
    p->SetBandeauTitreAffichage(false);
    p->SetNumeroPageAffichage(true);
    p->SetRessourceExtraction(true);
    p->SetRessourceSelection(false);
    p->SetRessourceTout(false);
    p->ConfigurationOnClickButton = [this](QObject*) { ConfigurationImprimante(); };
    p->OnClickButton = [this](QObject*, uint32_t bouton) {
        if (bouton == 3) Close();
    };
    PanelNombreEleves = vcl::Child<TVyxPanel>(this, "PanelNombreEleves").Bounds(15, 104, 300, 20);
    LabelNombreEleves = vcl::Child<QLabel>(PanelNombreEleves, "LabelNombreEleves").Bounds(0, 0, 300, 20);
    QWidget* zone = vcl::Child<QWidget>(this, "PanelDocuments").Bounds(0, 135, 709, 125);
    const auto& t = DocumentsEleve();
    // The rows are stacked at the same spot here; Disposer gives them their real places once the
    // offered documents are known. The closures capture the rank by value, since the loop variable
    // is gone when a click arrives.
    for (size_t i = 0; i < t.size(); ++i) {
        const std::string mot = t[i].Mot;
        CheckBox[i] = vcl::Child<QCheckBox>(zone, ("CheckBox" + mot).c_str()).Bounds(10, 20, 18, 18);
        Button[i] = vcl::Child<QPushButton>(zone, ("Button" + mot).c_str()).Bounds(30, 15, 26, 26);
        Button[i]->setText(QStringLiteral("..."));
        Label[i] = vcl::Child<QLabel>(zone, ("Label" + mot).c_str()).Bounds(60, 20, 175, 18);
        QObject::connect(CheckBox[i], &QCheckBox::clicked, [this, i] { CheckBoxClick(i); });
        QObject::connect(Button[i], &QPushButton::clicked, [this, i] { ButtonParametresClick(i); });
    }
    LabelLegende = vcl::Child<QLabel>(this, "LabelLegende").Bounds(10, 262, 690, 18);
    ButtonFermer = vcl::Child<QPushButton>(this, "ButtonFermer").Bounds(10, 290, 120, 28);
    ButtonApercu = vcl::Child<QPushButton>(this, "ButtonApercu").Bounds(140, 290, 180, 28);
    ButtonImprimerDocCourant = vcl::Child<QPushButton>(this, "ButtonImprimerDocCourant").Bounds(330, 290, 180, 28);
    ButtonImprimerDocCoche = vcl::Child<QPushButton>(this, "ButtonImprimerDocCoche").Bounds(520, 290, 180, 28);
    QObject::connect(ButtonFermer, &QPushButton::clicked, [this] { Close(); });
    QObject::connect(ButtonApercu, &QPushButton::clicked, [this] { ButtonApercuClick(); });
    QObject::connect(ButtonImprimerDocCourant, &QPushButton::clicked, [this] { ButtonImprimerDocCourantClick(); });
    QObject::connect(ButtonImprimerDocCoche, &QPushButton::clicked, [this] { ButtonImprimerDocCocheClick(); });
    OnShow = [this](vcl::TObject*) { FormShow(); };
    OnClose = [this](vcl::TObject*, vcl::TCloseAction&) { FormClose(); };
    // rien à imprimer : la commande le dit au lieu d'ouvrir la fiche
    if (demande_.DeQuelEcran == DemandeFicheEleve::Eleves) {
        // The pupils' screen is judged on Selection alone. From classes or groups the extraction
        // decides: pupils displayed there are enough, even when none is selected.
        if (demande_.Selection.empty()) Erreur = TraduireCle("TvlRepImpressionAucunEleveSelectionne");
    } else if (demande_.Extraction.empty()) {
        Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    }
}

TFicheImpDocumentsEleve::~TFicheImpDocumentsEleve() {
    // The documents hold a closure that reads demande_ through this window, so they go first,
    // while the members are still intact. After FormClose the pointers are already null and this
    // does nothing.
    for (auto& d : documents_) d.reset();
    // A newer window may have taken the pointer since; it is cleared only if it still designates
    // this one.
    if (OuverteImpDocumentsEleve == this) OuverteImpDocumentsEleve = nullptr;
}

bool TFicheImpDocumentsEleve::Offert(size_t rang) const {
    // Rights are tested again at each call, so the answer can differ between displaying the window
    // and printing.
    const DocumentEleve& d = DocumentsEleve()[rang];
    return d.Creer && Droit(d.Droit);
}

// Gives the place in the grid, or -1 for a document that is not offered. Place 0 is reserved for
// rank 0 and stays empty without it; the others count the offered ranks from 1 up to themselves.
// With ranks 1 and 3 offered but not 2, rank 3 takes place 2, leaving no gap.
int TFicheImpDocumentsEleve::Emplacement(size_t rang) const {
    if (rang == 0) return Offert(0) ? 0 : -1;
    if (!Offert(rang)) return -1;
    int s = 0;
    for (size_t i = 1; i <= rang; ++i) s += Offert(i) ? 1 : 0;
    return s;
}

// Masque may keep the bit of a document whose right is missing today. It is filtered out of the
// run here but left in Masque, so the saved tick survives until the right returns.
std::vector<size_t> TFicheImpDocumentsEleve::DocumentsDuPassage() const {
    std::vector<size_t> v;
    const auto& t = DocumentsEleve();
    for (size_t i = 0; i < t.size(); ++i)
        if ((Masque & t[i].Bit) && Offert(i)) v.push_back(i);
    return v;
}

void TFicheImpDocumentsEleve::CreerDocuments() {
    const auto& t = DocumentsEleve();
    TDemandeLot lot = [this] { return demande_; };
    // The null owner leaves the unique_ptr as sole owner, so no Qt parent deletes the form a
    // second time. A document already built is kept.
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].Creer && !documents_[i]) documents_[i] = t[i].Creer(nullptr, lot);
}

void TFicheImpDocumentsEleve::Disposer() {
    const auto& t = DocumentsEleve();
    const bool ressources = demande_.DeQuelEcran != DemandeFicheEleve::Eleves;
    for (size_t i = 0; i < t.size(); ++i) {
        const int s = Emplacement(i);
        const bool visible = s >= 0;
        CheckBox[i]->setVisible(visible);
        Button[i]->setVisible(visible);
        Label[i]->setVisible(visible);
        if (!visible) continue;
        // Places fill columns of four, 230 pixels apart, with 25 pixels between rows. Place 5
        // gives column 1, row 1, so left 240 and top 45.
        const int gauche = 10 + 230 * (s / 4), haut = 20 + 25 * (s % 4);
        CheckBox[i]->move(gauche, haut);
        Button[i]->move(gauche + 20, haut - 5);
        Label[i]->move(gauche + 50, haut);
        std::string texte = TraduireCle(t[i].CleLibelle);
        if (t[i].Periode || (t[i].PeriodeSurRessources && ressources)) texte += " (*)";
        Label[i]->setText(AnsiToQString(texte));
        Button[i]->setToolTip(AnsiToQString(TraduireCle((std::string("EcnImpDocumentsEleveParam") + t[i].Mot).c_str())));
    }
    // The name is looked up for a chosen period other than the complete year; otherwise it stays
    // empty and LegendeDocumentsEleve picks the wording.
    std::string periode;
    if (AffichagePeriodes.Selection.Periode && !PeriodeAnneeComplete())
        RecupererNomPeriode(AffichagePeriodes.Selection.Periode, periode);
    LabelLegende->setText(AnsiToQString(LegendeDocumentsEleve(PeriodeAnneeComplete(), periode)));
}

void TFicheImpDocumentsEleve::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimanteBidon;
    OuvrirPanneauImpression(*this, p, 709, 335, TraduireCle("EcnImpDocumentsEleveTitreFenetre"));
    p.setGeometry(0, 0, 709, 135);
    if (p.BarreBoutons) p.BarreBoutons->hide();
    ChargerPanneauImpression(p, kOptionsImpDocumentsEleve);
    if (const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpDocumentsEleve)) {
        uint8_t octets[2];
        // The ticks are stored as two bytes, low byte first, whatever the machine's byte order:
        // 0x05 then 0x01 give 0x0105. If the record cannot be read, Masque keeps its current
        // value.
        if (o->LireEnregistrement(kEnregistrementDocumentsCoches, octets, 2)) Masque = uint16_t(octets[0] | (octets[1] << 8));
    }
    const auto& t = DocumentsEleve();
    for (size_t i = 0; i < t.size(); ++i) {
        // The boxes are set from Masque without emitting signals, so restoring them cannot be
        // taken for a user's choice.
        const QSignalBlocker b(CheckBox[i]);
        CheckBox[i]->setChecked(Masque & t[i].Bit);
    }
    if (demande_.DeQuelEcran == DemandeFicheEleve::Eleves) {
        // Set after ChargerPanneauImpression so that they prevail over the loaded options: from
        // the pupils' screen there is a single list, hence no choice to show, and a count replaces
        // it.
        p.SetRessourceSelection(true);
        p.SetRessourceExtraction(false);
        p.AfficherRessourceSelection(false);
        p.AfficherRessourceExtraction(false);
        p.AfficherRessourceTout(false);
        const size_t n = demande_.Selection.size();
        LabelNombreEleves->setText(
            AnsiToQString(std::to_string(n) + TraduireCle(n == 1 ? "EcnImpDocumentsEleveEleveSelectionne" : "EcnImpDocumentsEleveElevesSelectionnes")));
        PanelNombreEleves->show();
        PanelNombreEleves->raise();
    } else {
        PanelNombreEleves->hide();
        p.AfficherRessourceTout(false);
        p.DefinirLibelleSelection(TraduireCle("TvlRepImpressionElevesSelectionnes"));
        p.DefinirLibelleExtraction(TraduireCle(demande_.DeQuelEcran == DemandeFicheEleve::Classes
                                                   ? "TvlRepImpressionLesElevesDesClasseSelectionnees"
                                                   : "TvlRepImpressionLesElevesDesGroupeSelectionnes"));
        p.PlacerRessources(240, 260, 280);
        p.DefinirNombreSelection(int32_t(demande_.Selection.size()), true);
        p.DefinirNombreExtraction(int32_t(demande_.Extraction.size()), true);
    }
    Disposer();
    ButtonFermer->setText(AnsiToQString(TraduireCle("EcnImpDocumentsEleveFermer")));
    ButtonApercu->setText(AnsiToQString(TraduireCle("EcnImpDocumentsEleveApercu")));
    ButtonImprimerDocCourant->setText(AnsiToQString(TraduireCle("EcnImpDocumentsEleveImprimerDocCourant")));
    ButtonImprimerDocCoche->setText(AnsiToQString(TraduireCle("EcnImpDocumentsEleveImprimerDocCoche")));
    CreerDocuments();
}

void TFicheImpDocumentsEleve::FormClose() {
    if (TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(kOptionsImpDocumentsEleve)) {
        // Emptying the saved options also removes the ticks record, so it has to be added again
        // after the panel's options.
        o->Vider();
        QRVCLImprimanteBidon->SauverProprietes(o);
        const uint8_t octets[2] = {uint8_t(Masque & 0xFF), uint8_t(Masque >> 8)};
        o->AjouterEnregistrement(kEnregistrementDocumentsCoches, octets, 2);
    }
    for (auto& d : documents_) d.reset();
}

void TFicheImpDocumentsEleve::CheckBoxClick(size_t rang) {
    const uint16_t bit = DocumentsEleve()[rang].Bit;
    // The complement is computed as an int, hence the cast back to 16 bits; the other bits are
    // untouched.
    Masque = CheckBox[rang]->isChecked() ? uint16_t(Masque | bit) : uint16_t(Masque & ~bit);
    ButtonImprimerDocCoche->setEnabled(Masque != 0);
}

// Runs one document, either to show its settings or to print. The bouton value reaches the
// document through mode, and pupil 0 names nobody in particular, leaving the document to its own
// selection. Copies, colour, mode and selection are set before the call because the document works
// from them. Compteur rises only when Imprimer returns true.
void TFicheImpDocumentsEleve::MenerDocument(size_t rang, bool reglages, uint32_t mode, uint32_t eleve) {
    TDocumentLot* d = documents_[rang].get();
    if (!d) return;
    const TQRVCLImprimante& lot = *QRVCLImprimanteBidon;
    d->Copies = lot.NombreCopies();
    if (TQRVCLImprimante* p = d->Panneau()) {
        p->DefinirNombreCopies(lot.NombreCopies());
        p->SetImprimerNoirEtBlanc(lot.ImprimerNoirEtBlanc());
    }
    d->DefinirMode(reglages ? 1 : 2);
    d->DefinirSelection(lot.RessourceSelection());
    if (reglages) {
        d->MontrerReglages();
    } else if (d->Imprimer(mode, eleve)) {
        ++Compteur;
    }
    if (PatienterImp) {
        // le clic sur « Interrompre » entre deux documents
        QApplication::processEvents();
        if (PatienterImp && PatienterImp->Interrompu)
            throw EExceptionImpressionInterruption(TraduireCle("EcnImpDocumentsEleveInterruption"));
        // PatienterImp is tested again because processing events may have closed the waiting
        // window. The gauge advances one step per document run, even when it printed nothing.
        if (PatienterImp) PatienterImp->Jauge->SetProgress(PatienterImp->Jauge->Progress() + 1);
    }
}

void TFicheImpDocumentsEleve::ButtonParametresClick(size_t rang) {
    MenerDocument(rang, true, 0, 0);
    Button[rang]->setDown(false);
}

// Sans imprimante, l'impression d'un passage va dans un seul PDF demandé une fois ; l'aperçu et
// l'impression sur papier passent tels quels.
template <class F> bool TFicheImpDocumentsEleve::Passage(bool impression, F&& travail) {
    // Returns false when no file was chosen, or when the PDF could not be opened or finished. It
    // returns true once the work has run, even interrupted or empty; the caller tells those cases
    // apart with interrompu_ and Compteur.
    if (!impression || VyxPrinter().ImprimanteDisponible()) {
        travail();
        return true;
    }
    const std::string chemin = ChoisirFichierPdfRapport("Tavelin - " + TraduireCle("EcnImpDocumentsEleveTitreFenetre"));
    if (chemin.empty()) return false;
    TLotPdf pdf;
    if (!pdf.Ouvrir(chemin)) return false;
    const int32_t avant = Compteur;
    travail();
    // interrompu, ou rien produit : aucun fichier
    if (interrompu_ || Compteur == avant) {
        pdf.Abandonner();
        return true;
    }
    return pdf.Terminer();
}

void TFicheImpDocumentsEleve::ImprimerDocumentCourant(uint32_t mode) {
    const EtatEcransImpression e = LireEtatEcransImpression();
    // The page is read at the time of the click. Page 4 gives kDocReleve, hence rank 1. A page
    // without a document, or one not offered, skips the passage, leaves Compteur unchanged and so
    // ends in the message that there is nothing to print.
    const int r = RangDocumentEleve(DocumentDeLaPage(e.PageFicheEleve, uint8_t(e.AffichageAbsencesVS)));
    const int32_t avant = Compteur;
    interrompu_ = false;
    bool ecrit = true;
    if (r >= 0 && Offert(size_t(r))) ecrit = Passage(mode == 2, [&] { MenerDocument(size_t(r), false, mode, 0); });
    if (!ecrit) return;
    // le compte de ce passage : un passage vide après un aperçu qui a produit le dit aussi
    if (Compteur == avant) {
        AfficherMessage(true, TraduireCle("VclQrReportAucuneDonneeAImprimer"), TraduireCle("VclQrReportImpressionImpossible"),
                        gmSimple, mbOK);
    } else if (mode == 2) {
        // Closes after a successful print, while a preview leaves the window open for another
        // choice.
        Close();
    }
}

void TFicheImpDocumentsEleve::ButtonImprimerDocCocheClick() {
    const std::vector<size_t> docs = DocumentsDuPassage();
    const int32_t avant = Compteur;
    interrompu_ = false;
    const auto tous = [&] {
        if (docs.size() == 1) {
            // A single document gets one call with pupil 0 and handles its pupils itself, without
            // the waiting window opened below.
            MenerDocument(docs[0], false, 2, 0);
            return;
        }
        const TQRVCLImprimante& p = *QRVCLImprimanteBidon;
        // If neither the selection nor the extraction is chosen, the list stays empty, the loops
        // do nothing and the final message appears.
        const bool selection = p.RessourceSelection() || demande_.DeQuelEcran == DemandeFicheEleve::Eleves;
        std::vector<uint32_t> eleves;
        if (selection) eleves = demande_.Selection;
        else if (p.RessourceExtraction()) eleves = demande_.Extraction;
        ExecuterAvecFenetrePatienter(TraduireCle("TvlConstTraitementEnCours"), [&] {
            // The gauge's end is the number of calls to come: 3 documents for 20 pupils make 60
            // steps.
            if (PatienterImp) PatienterImp->Jauge->SetArrive(uint32_t(docs.size() * eleves.size()));
            try {
                // Pupils form the outer loop so that the sheets come out grouped by pupil: for
                // pupils A and B with two documents, A1, A2, B1, B2.
                for (const uint32_t e : eleves)
                    for (const size_t d : docs) MenerDocument(d, false, 2, e);
            } catch (const EExceptionImpressionInterruption&) {
                // Caught inside the task, so the interruption ends both loops and control still
                // returns to Passage, which can then abandon the PDF.
                interrompu_ = true;
            }
        }, true, true);
    };
    // sans document à mener, aucun fichier n'est demandé
    if (!Passage(!docs.empty(), tous) || interrompu_) return;
    if (Compteur != avant) Close();
    else
        AfficherMessage(true, TraduireCle("VclQrReportAucuneDonneeAImprimer"), TraduireCle("VclQrReportImpressionImpossible"),
                        gmSimple, mbOK);
}

void TFicheImpDocumentsEleve::ConfigurationImprimante() {
    // Once the printer configuration has changed, the panels of the documents already built read
    // it again; the bulletin has none.
    for (auto& d : documents_)
        if (d && d->Panneau()) d->Panneau()->LireParametresImprimante(false);
}

// ---- la commande --------------------------------------------------------------------------------------

DemandeFicheEleve DemandeDocumentsEleveEcran() {
    // A view other than classes or groups counts as the pupils' screen.
    DemandeFicheEleve d;
    const EtatEcransImpression e = LireEtatEcransImpression();
    d.DeQuelEcran = e.Vue == kVueRessourceClasses   ? DemandeFicheEleve::Classes
                    : e.Vue == kVueRessourceGroupes ? DemandeFicheEleve::Groupes
                                                    : DemandeFicheEleve::Eleves;
    // Zeros and repeats are dropped and the order is kept: 4, 0, 4, 9 gives 4, 9. A repeated pupil
    // would otherwise be printed twice.
    for (const uint32_t x : ElevesCourants())
        if (x && std::find(d.Selection.begin(), d.Selection.end(), x) == d.Selection.end()) d.Selection.push_back(x);
    // Left empty for the pupils' screen, which is why the factories fall back on Selection there.
    if (d.DeQuelEcran != DemandeFicheEleve::Eleves) d.Extraction = ElevesAffichesPanelEleves();
    return d;
}

bool LancerImpDocumentsEleve(bool requeteSeule) {
    // The query creates nothing and does not look at the pupils; an empty list is reported later,
    // through Erreur.
    if (requeteSeule) return true;
    // Passes the function itself, not its result: the constructor calls it, so the screens are
    // read when the window opens.
    return OuvrirFicheImpression<TFicheImpDocumentsEleve>(nullptr, DemandeDocumentsEleveEcran);
}

void InitialiserImpDocumentsEleve() {
    InscrireImpressionEcran(kOptionsImpDocumentsEleve, LancerImpDocumentsEleve);
}

void FinaliserImpDocumentsEleve() {
    // Closing comes first so that FormClose can still save the options and release the documents.
    if (OuverteImpDocumentsEleve) OuverteImpDocumentsEleve->Close();
    DesinscrireImpressionEcran(kOptionsImpDocumentsEleve);
}

} // namespace tvl
