/*
 * Prints the brevet documents of a set of students: the school form with its optional annexes, the
 * language sheets, the B2i sheets or the B2i certificates. Options holds the choices and Listes
 * the students; DisposerOptions carries Options to the controls and LireControles carries them
 * back, so the controls must be read before the document choice changes. Printing turns both into
 * a plan of lines in which one line stands for a whole page and filler lines complete it, and
 * DessinerCellule draws the page from its first line. ModeImpression is 0 for the ordinary form;
 * other values serve a batch, which prints the school form.
 */
#include "printouts/results/EcnImpFicheBrevet2008.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <tuple>
#include <utility>

#include "dialogs/ElevesPanel.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/NumerosTables.h"
#include "tables/notes/TvlAffFicheBrevet2008.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

using namespace vcl;

namespace {

// The same key serves the panel's settings, the form's own options and the registration of the
// print command; changing it would leave saved settings unread.
constexpr char kOptionsFicheBrevet[] = "impResultatBrevet";
// Set at the end of Construire and cleared by the destructor, so that the end of the module can
// close a form still open.
TFicheImpResultatFicheBrevet* OuverteEcnImpFicheBrevet = nullptr;

// Les clés enregistrées des quatre documents, dans l'ordre des choix.
constexpr const char* kArbresDocuments[4] = {"FicheScolaire", "LV", "B2i", "AttestationB2i"};

struct InfosEleveBrevet {
    bool Fiche = false; // une fiche d'informations et une série
    // Both stay 0 when Fiche is false. The rest of the code tests for the value 1 and treats
    // whatever differs from it as not obtained.
    uint8_t A2 = 0, B2i = 0;
};
// Gives up early, with Fiche false, when the student's record is missing, when its ExamenScolaire
// is 0 or when no brevet information is found. Callers must test Fiche before they use the two
// evaluations.
InfosEleveBrevet LireInfosEleveBrevet(uint32_t eleve) {
    InfosEleveBrevet i;
    const auto e = LireEnregistrement<Eleve>(eleve);
    if (!e || e->ExamenScolaire == 0 || !InfosBrevetEleveChercher(eleve)) return i;
    i.Fiche = true;
    // les valeurs se lisent pour l'élève courant
    SurEnregistrement(UniteEleves(), eleve, [&] {
        i.A2 = LireEvaluationA2EleveCourant();
        i.B2i = LireEvaluationB2IEleveCourant();
    });
    return i;
}

bool ContientEleveBrevet(const std::vector<uint32_t>& v, uint32_t e) { return std::find(v.begin(), v.end(), e) != v.end(); }

QString QImpFicheBrevet(const std::string& t) { return win::ToQString(t); }
std::string CleImpFicheBrevet(const char* cle) { return TraduireCle(cle); }

} // namespace

DemandeImpFicheBrevet DemandeFicheBrevet() { return {ElevesCourants(), ElevesAffichesPanelEleves()}; }

// A non-zero eleve replaces the request: Selection then holds that student alone. With 0, both
// lists come from the request. The four "Sans" lists keep the order of the list they are drawn
// from.
ListesElevesBrevet ConstruireListesElevesBrevet(const DemandeImpFicheBrevet& demande, uint32_t eleve) {
    ListesElevesBrevet l;
    if (eleve) {
        l.Selection = {eleve};
    } else {
        l.Selection = demande.Selection;
        l.Extraction = demande.Extraction;
    }
    // An empty extraction takes the selection's students, so both choices lead to the same pages.
    // This also covers the single-student case, where only Selection was filled.
    if (l.Extraction.empty()) l.Extraction = l.Selection;
    // Both lists go through the same rule; the tuples hold pointers so that the loop fills the
    // members of l itself.
    for (auto [liste, sansA2, sansB2i] : {std::tuple{&l.Selection, &l.SelectionSansA2, &l.SelectionSansB2i},
                                          std::tuple{&l.Extraction, &l.ExtractionSansA2, &l.ExtractionSansB2i}})
        for (uint32_t e : *liste) {
            const InfosEleveBrevet i = LireInfosEleveBrevet(e);
            // A student without a form is put in neither "Sans" list but remains in the main list,
            // and therefore in its size.
            if (!i.Fiche) continue;
            // The two tests are independent: a student with A2 = 0 and B2i = 0 goes into both
            // lists, one with A2 = 1 and B2i = 0 into the second alone.
            if (i.A2 != 1) sansA2->push_back(e);
            if (i.B2i != 1) sansB2i->push_back(e);
        }
    return l;
}

// Builds the lines to print, student after student in list order, with a school form directly
// followed by its annexes. The choice picks the pages, selection picks the trio of lists to work
// on, and a student listed twice is planned twice.
std::vector<LignePageBrevet> PlanPagesBrevet(const TOptionsFicheBrevet& o, const ListesElevesBrevet& l, bool selection, uint32_t parPage) {
    std::vector<LignePageBrevet> plan;
    const auto ajouter = [&](uint8_t genre, uint32_t eleve) {
        plan.push_back({0, genre, eleve});
        while (parPage && plan.size() % parPage != 0) plan.push_back({0, kPageBrevetVide, 0});
    };
    const std::vector<uint32_t>& liste = selection ? l.Selection : l.Extraction;
    const std::vector<uint32_t>& sansA2 = selection ? l.SelectionSansA2 : l.ExtractionSansA2;
    const std::vector<uint32_t>& sansB2i = selection ? l.SelectionSansB2i : l.ExtractionSansB2i;
    for (uint32_t e : liste) {
        // Read again here, whereas the "Sans" lists date from the last call to
        // ConstruireListesElevesBrevet.
        const InfosEleveBrevet i = LireInfosEleveBrevet(e);
        if (!i.Fiche) continue;
        switch (o.Choix) {
        case 1:
            ajouter(kPageBrevetFicheScolaire, e);
            // An annex needs its box ticked and then one of two things: the "for all" option, or
            // the student's presence in the matching "Sans" list.
            if (o.AnnexeLV && (o.TousLVPourFiche || ContientEleveBrevet(sansA2, e))) ajouter(kPageBrevetLangue, e);
            if (o.AnnexeB2i && (o.TousB2iPourFiche || ContientEleveBrevet(sansB2i, e))) ajouter(kPageBrevetB2i, e);
            break;
        case 2:
            // The selection and the extraction each have their own "for all" option; without it,
            // the sheet is planned for the students of the "Sans" list.
            if ((selection ? o.TousLVPourLV : o.TousLVPourLVExtraction) || ContientEleveBrevet(sansA2, e)) ajouter(kPageBrevetLangue, e);
            break;
        case 3:
            if ((selection ? o.TousB2iPourB2i : o.TousB2iPourB2iExtraction) || ContientEleveBrevet(sansB2i, e)) ajouter(kPageBrevetB2i, e);
            break;
        case 4:
            // No option widens this choice: a student whose B2i is not 1 gets no page.
            if (i.B2i == 1) ajouter(kPageBrevetAttestationB2i, e);
            break;
        default: break;
        }
    }
    return plan;
}

// ---------------------------------------------------------------- form

TFicheImpResultatFicheBrevet::TFicheImpResultatFicheBrevet(DemandeImpFicheBrevet demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    Construire();
    Listes = ConstruireListesElevesBrevet(Demande, 0);
    // The form is refused only when both sources are empty. The test looks at Demande.Extraction
    // because an empty one has already been replaced in Listes; an empty selection with displayed
    // students still opens the form.
    if (Listes.Selection.empty() && Demande.Extraction.empty()) Erreur = TraduireCle("EcnImpResultatBrevetAucunEleve");
}

// For a batch: the mode goes to both the panel and the report, since later tests read the report's
// copy. The request comes from lot, which may be empty, and Erreur is not set here when there are
// no students.
TFicheImpResultatFicheBrevet::TFicheImpResultatFicheBrevet(QWidget* owner, uint8_t mode, std::function<DemandeImpFicheBrevet()> lot)
    : TForm(owner), lot_(std::move(lot)) {
    Construire();
    // Needs the panel that Construire has just created.
    QRVCLImprimante1->DefinirModeImpression(mode);
    QRVCLReport1.ModeImpression = mode;
    if (lot_) Demande = lot_();
    Listes = ConstruireListesElevesBrevet(Demande, 0);
}

// Creates the controls and links them, without their texts or final places: FormShow gives the
// texts, and DisposerOptions the visibility and the layout, which depend on the chosen document.
void TFicheImpResultatFicheBrevet::Construire() {
    setObjectName("FicheImpResultatFicheBrevet");
    QRVCLReport1.LignesFixes = 0;
    QRVCLReport1.CoeffHauteurLigne = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true, .NumeroPage = false});
    ComboChoix = new QComboBox(this);
    ComboChoix->setObjectName("ComboChoix");
    ComboChoix->setGeometry(8, 8, 300, 22);
    GroupBoxContenu = new QGroupBox(this);
    GroupBoxContenu->setObjectName("GroupBoxContenu");
    GroupBoxContenu->setGeometry(8, 40, 500, 84);
    CheckBoxNoteGlobale = new QCheckBox(GroupBoxContenu);
    CheckBoxNoteGlobale->setObjectName("CheckBoxNoteGlobale");
    CheckBoxNoteGlobale->setGeometry(10, 18, 300, 20);
    CheckBoxAppreciation = new QCheckBox(GroupBoxContenu);
    CheckBoxAppreciation->setObjectName("CheckBoxAppreciation");
    CheckBoxAppreciation->setGeometry(10, 38, 300, 20);
    CBLogo = new QCheckBox(GroupBoxContenu);
    CBLogo->setObjectName("CBLogo");
    CBLogo->setGeometry(10, 58, 300, 20);
    GBAnnexes = new QGroupBox(this);
    GBAnnexes->setObjectName("GBAnnexes");
    GBAnnexes->setGeometry(8, 128, 500, 118);
    CBB2i = new QCheckBox(GBAnnexes);
    CBB2i->setObjectName("CBB2i");
    CBB2i->setGeometry(10, 12, 200, 20);
    CBLV = new QCheckBox(GBAnnexes);
    CBLV->setObjectName("CBLV");
    CBLV->setGeometry(10, 69, 200, 20);
    // une paire « pour tous » / « pour ceux qui ne l'ont pas », chacun suivi de son compte
    const auto paireChoix = [this](const char* nom, QRadioButton*& tous, QLabel*& nbTous, QRadioButton*& sans, QLabel*& nbSans) {
        auto* p = new QWidget(GBAnnexes);
        p->setObjectName(nom);
        p->setGeometry(25, 0, 460, 20);
        tous = new QRadioButton(p);
        tous->setGeometry(0, 0, 90, 20);
        nbTous = new QLabel(QStringLiteral("(0/0)"), p);
        nbTous->setGeometry(92, 0, 60, 20);
        sans = new QRadioButton(p);
        sans->setGeometry(160, 0, 200, 20);
        nbSans = new QLabel(QStringLiteral("(0/0)"), p);
        nbSans->setGeometry(362, 0, 90, 20);
        return p;
    };
    // The label names don't follow the pairs: LabelNbSelec and LabelNbLV belong to the first pair,
    // LabelNbExtrac and LabelNbB2i to the second. AfficherNombres relies on this arrangement.
    PanelChoixA2 = paireChoix("PanelChoixA2", RBPourTousA2, LabelNbSelec, RBSansA2, LabelNbLV);
    PanelChoixB2i = paireChoix("PanelChoixB2i", RBPourTousB2i, LabelNbExtrac, RBSansB2i, LabelNbB2i);
    RBPourTousA2->setObjectName("RBPourTousA2");
    RBSansA2->setObjectName("RBSansA2");
    RBPourTousB2i->setObjectName("RBPourTousB2i");
    RBSansB2i->setObjectName("RBSansB2i");
    LabelNbLV->setObjectName("LabelNbLV");
    LabelNbSelec->setObjectName("LabelNbSelec");
    LabelNbB2i->setObjectName("LabelNbB2i");
    LabelNbExtrac->setObjectName("LabelNbExtrac");
    // deux groupes de boutons radio : ceux de la langue, ceux du B2i
    for (QRadioButton* r : {RBPourTousA2, RBSansA2, RBPourTousB2i, RBSansB2i}) r->setAutoExclusive(false);
    // le panneau ne montre pas sa mise en page : l'orientation se choisit ici
    GBOrientation = new QGroupBox(this);
    GBOrientation->setObjectName("GBOrientation");
    GBOrientation->setGeometry(8, 237, 100, 80);
    BtnPortrait = new QToolButton(GBOrientation);
    BtnPortrait->setObjectName("BtnPortrait");
    BtnPaysage = new QToolButton(GBOrientation);
    BtnPaysage->setObjectName("BtnPaysage");
    for (auto [b, y] : {std::pair{BtnPortrait, 18}, std::pair{BtnPaysage, 46}}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setGeometry(8, y, 84, 24);
    }
    // These buttons hold no state of their own for printing: the click goes to the panel, and
    // ImprimerFicheBrevet reads the orientation back from there.
    QObject::connect(BtnPortrait, &QToolButton::clicked, this, [this] { QRVCLImprimante1->SetSelectionPortrait(true); });
    QObject::connect(BtnPaysage, &QToolButton::clicked, this, [this] { QRVCLImprimante1->SetSelectionPortrait(false); });
    GBTitre = new QGroupBox(this);
    GBTitre->setObjectName("GBTitre");
    GBTitre->setGeometry(113, 242, 395, 70);
    CBTitre = new QCheckBox(GBTitre);
    CBTitre->setObjectName("CBTitre");
    CBTitre->setGeometry(10, 16, 120, 20);
    EditTitre = new QLineEdit(GBTitre);
    EditTitre->setObjectName("EditTitre");
    EditTitre->setGeometry(135, 16, 250, 20);
    CBPiedSousTitre = new QCheckBox(GBTitre);
    CBPiedSousTitre->setObjectName("CBPiedSousTitre");
    CBPiedSousTitre->setGeometry(10, 42, 120, 20);
    EditPiedSousTitre = new QLineEdit(GBTitre);
    EditPiedSousTitre->setObjectName("EditPiedSousTitre");
    EditPiedSousTitre->setGeometry(135, 42, 250, 20);
    RelierFicheImpression<TFicheImpResultatFicheBrevet>(this);
    // The activated signal comes from the user's action, not from setCurrentIndex, so refilling
    // the box in DisposerOptions doesn't lead back to ComboChoixChange.
    QObject::connect(ComboChoix, qOverload<int>(&QComboBox::activated), this, [this](int) { ComboChoixChange(); });
    // Without automatic exclusion, Qt toggles a radio button on each click, and a click on the
    // checked one would clear it. Each handler therefore checks its own button again and clears
    // the other, which leaves exactly one checked.
    const auto paire = [this](QRadioButton* oui, QRadioButton* non) {
        QObject::connect(oui, &QRadioButton::clicked, this, [oui, non] {
            oui->setChecked(true);
            non->setChecked(false);
        });
        QObject::connect(non, &QRadioButton::clicked, this, [oui, non] {
            non->setChecked(true);
            oui->setChecked(false);
        });
    };
    paire(RBPourTousA2, RBSansA2);
    paire(RBPourTousB2i, RBSansB2i);
    // la case reprise dans les options avant que les contrôles les remontrent
    for (QCheckBox* c : {CBLV, CBB2i})
        QObject::connect(c, &QCheckBox::clicked, this, [this] {
            LireControles();
            DisposerOptions();
        });
    // changer de ressource change les comptes et, pour les fiches de langue et B2i, la paire active
    QRVCLImprimante1->OnChkSelectionClick = QRVCLImprimante1->OnChkExtractionClick = [this](QObject*) {
        AfficherNombres();
        ActiverChoixRessources();
    };
    // les sigles des compétences sont ceux que la base a choisis, comme à l'écran
    Options.FormulationAlternative = AdministrationDonnees.NomenclatureNotanet() ? 1 : 0;
    OuverteEcnImpFicheBrevet = this;
}

TFicheImpResultatFicheBrevet::~TFicheImpResultatFicheBrevet() {
    // A form built later may have taken the pointer; it must then stay as it is.
    if (OuverteEcnImpFicheBrevet == this) OuverteEcnImpFicheBrevet = nullptr;
}

// The saved settings are loaded before the controls are filled, and DisposerOptions comes last
// because it needs the options, the panel's resource choice and the height noted in hautOptions_.
void TFicheImpResultatFicheBrevet::FormShow() {
    const bool integre = QRVCLReport1.ModeImpression == 1;
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 530, 557, TraduireCle("EcnImpResultatBrevetTitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsFicheBrevet);
    ChargerOptions();
    // intégré au lot : la fiche scolaire seule, sans le choix du document
    if (integre) Options.Choix = 1;
    QRVCLImprimante1->AjouterControleMiseEnPage(ComboChoix);
    QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxContenu);
    QRVCLImprimante1->AjouterControleMiseEnPage(GBAnnexes);
    QRVCLImprimante1->AjouterControleMiseEnPage(GBTitre);
    QRVCLImprimante1->AjouterControleMiseEnPage(GBOrientation);
    // The top of the stacked options, noted after the controls have been handed to the panel and
    // before DisposerOptions moves them. While it is negative, DisposerOptions leaves the stacking
    // out.
    hautOptions_ = ComboChoix->y();
    GBOrientation->setTitle(QImpFicheBrevet(" " + CleImpFicheBrevet("VclQrImprimanteOrientation") + " "));
    BtnPortrait->setText(QImpFicheBrevet(CleImpFicheBrevet("VclQrImprimantePortrait")));
    BtnPaysage->setText(QImpFicheBrevet(CleImpFicheBrevet("VclQrImprimantePaysage")));
    (QRVCLImprimante1->SelectionPortrait() ? BtnPortrait : BtnPaysage)->setChecked(true);
    GroupBoxContenu->setTitle(QImpFicheBrevet(" " + CleImpFicheBrevet("TvlRepImpressionContenu") + " "));
    CheckBoxAppreciation->setText(QImpFicheBrevet(CleImpFicheBrevet("EcnImpResultatBrevetImpAppreciationsProfs")));
    CheckBoxNoteGlobale->setText(QImpFicheBrevet(CleImpFicheBrevet("EcnImpResultatBrevetImpNoteGlobale")));
    CBLogo->setText(QImpFicheBrevet(CleImpFicheBrevet("EcnImpResultatBrevetImpLogo")));
    GBAnnexes->setTitle(QImpFicheBrevet(" " + CleImpFicheBrevet("EcnImpResultatBrevetDocumentsJoints") + " "));
    CBLV->setText(QImpFicheBrevet(CleImpFicheBrevet("EcnImpResultatBrevetChoixLV")));
    CBB2i->setText(QImpFicheBrevet(CleImpFicheBrevet("EcnImpResultatBrevetChoixB2i")));
    for (QRadioButton* r : {RBPourTousA2, RBPourTousB2i}) r->setText(QImpFicheBrevet(CleImpFicheBrevet("EcnImpResultatBrevetPourTous")));
    for (QRadioButton* r : {RBSansA2, RBSansB2i}) r->setText(QImpFicheBrevet(CleImpFicheBrevet("EcnImpResultatBrevetPourCeuxSans")));
    ComboChoix->setVisible(!integre);
    if (QRVCLReport1.ModeImpression == 0) {
        // la sélection ou l'extraction, leurs libellés longs l'un sous l'autre ; pas de « tout »
        TQRVCLImprimante& p = *QRVCLImprimante1;
        // The choice moves to the extraction before "Tout" is hidden; otherwise the checked
        // resource would be a button the user can't see.
        if (p.RessourceTout()) {
            p.SetRessourceTout(false);
            p.SetRessourceExtraction(true);
        }
        p.AfficherRessourceTout(false);
        p.EmpilerRessources(300, 400, 0);
    }
    DisposerOptions();
}

// Les options enregistrées ; celles qui manquent gardent leur valeur.
void TFicheImpResultatFicheBrevet::ChargerOptions() {
    // With no saved properties, Options keeps what it had. Otherwise each read passes the current
    // value as its default, so a missing key changes nothing.
    if (const TProprietes* a = ObtenirProprietesImpression().ObtenirProprietes(kOptionsFicheBrevet)) {
        TOptionsFicheBrevet& o = Options;
        // The limits keep the choice usable as a document number and as a list index plus one: a
        // saved 0 becomes 1, a saved 9 becomes 4.
        o.Choix = uint8_t(std::clamp(a->LireEntier("ChoixImpression", 1), 1, 4));
        for (uint8_t d = 1; d <= 4; ++d) {
            const std::string arbre = kArbresDocuments[d - 1];
            DocumentFicheBrevet& doc = o.Document(d);
            doc.AvecTitre = a->LireBooleen(arbre + ".AvecTitre", doc.AvecTitre != 0);
            // The default is a separate copy because the same string also receives the result.
            a->LireChaine(arbre + ".Titre", std::string(doc.Titre), doc.Titre);
            // Document 1 has a page footer where the other three have a subtitle; its footer is
            // read after the loop.
            if (d > 1) {
                doc.AvecSousTitre = a->LireBooleen(arbre + ".AvecSousTitre", doc.AvecSousTitre != 0);
                a->LireChaine(arbre + ".SousTitre", std::string(doc.SousTitre), doc.SousTitre);
            }
        }
        o.AvecPied = a->LireBooleen("FicheScolaire.AvecPied", o.AvecPied != 0);
        a->LireChaine("FicheScolaire.Pied", std::string(o.Pied), o.Pied);
        o.AvecAppreciation = a->LireBooleen("FicheScolaire.AvecAppreciation", o.AvecAppreciation != 0);
        o.AvecNoteGlobale = a->LireBooleen("FicheScolaire.AvecNoteGlobale", o.AvecNoteGlobale != 0);
        o.AnnexeB2i = a->LireBooleen("FicheScolaire.AnnexeB2i", o.AnnexeB2i != 0);
        o.AnnexeLV = a->LireBooleen("FicheScolaire.AnnexeLV", o.AnnexeLV != 0);
        o.AvecLogo = a->LireBooleen("AvecLogo", o.AvecLogo != 0);
        o.TousLVPourLV = a->LireBooleen("LV.TousLVAnnexePourLV", o.TousLVPourLV != 0);
        o.TousLVPourLVExtraction = a->LireBooleen("LV.TousLVAnnexePourLVExtraction", o.TousLVPourLVExtraction != 0);
        o.TousLVPourFiche = a->LireBooleen("FicheScolaire.TousLVAnnexePourFiche", o.TousLVPourFiche != 0);
        o.TousB2iPourB2i = a->LireBooleen("B2i.TousB2iAnnexePourB2i", o.TousB2iPourB2i != 0);
        o.TousB2iPourB2iExtraction = a->LireBooleen("B2i.TousB2iAnnexePourB2iExtraction", o.TousB2iPourB2iExtraction != 0);
        o.TousB2iPourFiche = a->LireBooleen("FicheScolaire.TousB2iAnnexePourFiche", o.TousB2iPourFiche != 0);
    }
}

// Les contrôles montrent les options du document choisi.
void TFicheImpResultatFicheBrevet::DisposerOptions() {
    // Signals are blocked while the list is emptied and refilled, so that the passing changes of
    // index reach no one.
    ComboChoix->blockSignals(true);
    ComboChoix->clear();
    for (const char* cle : {"EcnImpResultatBrevetChoixFiche", "EcnImpResultatBrevetChoixLV", "EcnImpResultatBrevetChoixB2i",
                            "EcnImpResultatBrevetChoixAttestation"})
        ComboChoix->addItem(QImpFicheBrevet(CleImpFicheBrevet(cle)));
    // The documents count from 1 and the box from 0: document 3 is the entry at index 2. The order
    // of the four keys above must follow the document numbers.
    ComboChoix->setCurrentIndex(Options.Choix - 1);
    ComboChoix->blockSignals(false);
    // In a batch there are no resource labels or counts to refresh.
    const bool normal = QRVCLReport1.ModeImpression == 0;
    const bool fiche = Options.Choix == 1;
    const bool feuilles = Options.Choix == 2 || Options.Choix == 3;
    if (normal) AfficherNombres();
    // Fiche scolaire : les annexes et leur « pour tous ». Fiches de langue et B2i : la paire de la
    // langue dit « pour tous » du côté de la sélection, celle du B2i du côté de l'extraction.
    GBAnnexes->setVisible(fiche);
    LabelNbSelec->setVisible(feuilles);
    LabelNbExtrac->setVisible(feuilles);
    CheckBoxAppreciation->setVisible(fiche);
    CheckBoxNoteGlobale->setVisible(fiche);
    CheckBoxAppreciation->setChecked(Options.AvecAppreciation);
    CheckBoxNoteGlobale->setChecked(Options.AvecNoteGlobale);
    CBLogo->setChecked(Options.AvecLogo);
    const DocumentFicheBrevet& d = Options.Document(Options.Choix);
    CBTitre->setText(QImpFicheBrevet(CleImpFicheBrevet("EcnImpResultatBrevetTitrePage")));
    CBTitre->setChecked(d.AvecTitre);
    EditTitre->setText(QImpFicheBrevet(d.Titre));
    CBPiedSousTitre->setText(QImpFicheBrevet(CleImpFicheBrevet(fiche ? "EcnImpResultatBrevetPiedPage" : "EcnImpResultatBrevetSousTitre")));
    // One box and one field serve two purposes: the footer for the school form, the subtitle for
    // the other documents. LireControles makes the same distinction when it reads them back.
    CBPiedSousTitre->setChecked(fiche ? Options.AvecPied : d.AvecSousTitre);
    EditPiedSousTitre->setText(QImpFicheBrevet(fiche ? Options.Pied : d.SousTitre));
    CBLV->setChecked(Options.AnnexeLV);
    CBB2i->setChecked(Options.AnnexeB2i);
    // PourTous returns pointers into Options, so the stars below read the option's present value.
    // The certificate gets the school form's options here, but its two pairs are hidden further
    // down.
    const auto [tousA2, tousB2i] = PourTous();
    RBPourTousA2->setChecked(*tousA2);
    RBSansA2->setChecked(!*tousA2);
    RBPourTousB2i->setChecked(*tousB2i);
    RBSansB2i->setChecked(!*tousB2i);
    GroupBoxContenu->resize(GroupBoxContenu->width(), fiche ? 84 : 46);
    // seul dans le contenu des autres documents, le logo en prend la première ligne
    CBLogo->move(10, fiche ? 58 : 18);
    const bool sousLeContenu = feuilles && normal;
    // For the language and B2i sheets the pairs leave the annexes box, which is hidden for these
    // documents and would hide them with it.
    QWidget* hote = sousLeContenu ? GroupBoxContenu->parentWidget() : GBAnnexes;
    // Qt hides a widget when its parent changes, so the setVisible calls must stay after this
    // loop. The test avoids a needless move.
    for (QWidget* p : {PanelChoixA2, PanelChoixB2i})
        if (p->parentWidget() != hote) p->setParent(hote);
    if (fiche) {
        // Coordinates inside the annexes box: each pair sits just under its own check box, CBB2i
        // at 12 and CBLV at 69, both 20 high.
        PanelChoixB2i->move(25, 31);
        PanelChoixA2->move(25, 88);
    }
    PanelChoixA2->setVisible(fiche || sousLeContenu);
    PanelChoixB2i->setVisible(fiche || sousLeContenu);
    ActiverChoixRessources();
    // de haut en bas : le choix, l'orientation et le titre côte à côte, le contenu, puis les documents
    // joints de la fiche scolaire ou les deux paires des fiches de langue et B2i
    if (hautOptions_ < 0) return;
    // With the sizes given in Construire, a top of 40 and the box shown: y = 40 + 22 + 8 = 70 for
    // the orientation, 75 for the title. Their bottoms are 150 and 145, so the contents go to 154.
    // For the school form, 84 high, the annexes follow at 242; for the sheets, 46 high, y is 204
    // and the pairs go to 208 and 232.
    int y = hautOptions_;
    // isHidden tells whether the box itself was hidden; isVisible would also be false as long as
    // its window or tab isn't shown.
    if (!ComboChoix->isHidden()) y += ComboChoix->height() + 8;
    GBOrientation->move(8, y);
    GBTitre->move(GBOrientation->x() + GBOrientation->width() + 5, y + 5);
    y = std::max(GBOrientation->y() + GBOrientation->height(), GBTitre->y() + GBTitre->height()) + 4;
    GroupBoxContenu->move(8, y);
    y += GroupBoxContenu->height() + 4;
    if (fiche) GBAnnexes->move(8, y);
    if (sousLeContenu) {
        PanelChoixA2->move(35, y + 4);
        PanelChoixB2i->move(35, y + 28);
    }
    // la fenêtre s'allonge jusqu'à ce que les options tiennent dans l'onglet
    QWidget* onglet = GroupBoxContenu->parentWidget();
    // Only controls placed directly on the tab and not hidden count, since the coordinates of a
    // pair inside the annexes box have another origin.
    int bas = 0;
    for (QWidget* w : {static_cast<QWidget*>(GBOrientation), static_cast<QWidget*>(GBTitre), static_cast<QWidget*>(GroupBoxContenu),
                       static_cast<QWidget*>(GBAnnexes), PanelChoixA2, PanelChoixB2i})
        if (w->parentWidget() == onglet && !w->isHidden()) bas = std::max(bas, w->geometry().bottom());
    // With the lowest edge at 359 and a tab 340 high, 359 + 8 - 340 = 27 pixels are missing, and
    // the window and the panel both grow by 27. A negative result changes nothing: the window
    // doesn't shrink when a shorter document is chosen.
    const int manque = bas + 8 - onglet->height();
    if (manque > 0) {
        resize(width(), height() + manque);
        QRVCLImprimante1->resize(QRVCLImprimante1->width(), QRVCLImprimante1->height() + manque);
    }
}

// Les paires actives : celles des annexes cochées pour la fiche scolaire ; pour les fiches de langue
// et B2i, celle du côté de la ressource choisie.
void TFicheImpResultatFicheBrevet::ActiverChoixRessources() {
    if (Options.Choix == 1) {
        PanelChoixA2->setEnabled(Options.AnnexeLV);
        PanelChoixB2i->setEnabled(Options.AnnexeB2i);
        return;
    }
    // For these sheets the first pair stands for the selection and the second for the extraction,
    // whatever the panels' names say, so at most one of them is enabled.
    const TRessourceImpression r = RessourceCochee(*QRVCLImprimante1);
    PanelChoixA2->setEnabled(r == TRessourceImpression::Selection);
    PanelChoixB2i->setEnabled(r == TRessourceImpression::Extraction);
}

// Les octets « pour tous » que montrent les deux paires de boutons pour le document choisi.
std::pair<uint8_t*, uint8_t*> TFicheImpResultatFicheBrevet::PourTous() {
    // The first pointer goes with the RBPourTousA2 pair, the second with the RBPourTousB2i pair.
    // For documents 2 and 3 both options concern the same sheet, one for the selection and one for
    // the extraction. The pointers lead into Options, so writing through them changes it directly.
    TOptionsFicheBrevet& o = Options;
    switch (o.Choix) {
    case 2: return {&o.TousLVPourLV, &o.TousLVPourLVExtraction};
    case 3: return {&o.TousB2iPourB2i, &o.TousB2iPourB2iExtraction};
    default: return {&o.TousLVPourFiche, &o.TousB2iPourFiche};
    }
}

// Les libellés des ressources : l'attestation compte ceux qui ont le B2i.
void TFicheImpResultatFicheBrevet::AfficherNombres() {
    const std::string selection = TraduireCle("TvlRepImpressionElevesSelectionnes");
    const std::string extraction = TraduireCle("TvlRepImpressionLesElevesDesClasseSelectionnees");
    if (Options.Choix == 4) {
        // With 30 students in the list and 12 in the "Sans" list, the text ends in "(18/30)". The
        // "Sans" list is drawn from the same list with at most one entry per student, so the
        // unsigned subtraction can't fall below zero.
        const auto suffixe = [](const std::vector<uint32_t>& liste, const std::vector<uint32_t>& sans) {
            return TraduireCle("EcnImpResultatBrevetQuiOntLeB2i") + " (" + std::to_string(liste.size() - sans.size()) + "/" +
                   std::to_string(liste.size()) + ")";
        };
        QRVCLImprimante1->DefinirLibelleSelection(selection + suffixe(Listes.Selection, Listes.SelectionSansB2i));
        QRVCLImprimante1->DefinirLibelleExtraction(extraction + suffixe(Listes.Extraction, Listes.ExtractionSansB2i));
        // The number isn't displayed here, as the label already carries the counts.
        QRVCLImprimante1->DefinirNombreSelection(int32_t(Listes.Selection.size()), false);
        QRVCLImprimante1->DefinirNombreExtraction(int32_t(Listes.Extraction.size()), false);
        return;
    }
    QRVCLImprimante1->DefinirLibelleSelection(selection);
    QRVCLImprimante1->DefinirLibelleExtraction(extraction);
    // The panel displays its own number for the school form alone; for the two kinds of sheets the
    // labels of the pairs give it.
    QRVCLImprimante1->DefinirNombreSelection(int32_t(Listes.Selection.size()), Options.Choix == 1);
    QRVCLImprimante1->DefinirNombreExtraction(int32_t(Listes.Extraction.size()), Options.Choix == 1);
    const auto compte = [](size_t n, size_t sur) { return QStringLiteral("(%1/%2)").arg(n).arg(sur); };
    if (Options.Choix == 1) {
        // les élèves de la ressource choisie qui n'ont pas le B2i, pas le niveau A2
        const bool sel = RessourceCochee(*QRVCLImprimante1) == TRessourceImpression::Selection;
        const std::vector<uint32_t>& liste = sel ? Listes.Selection : Listes.Extraction;
        LabelNbB2i->setText(compte((sel ? Listes.SelectionSansB2i : Listes.ExtractionSansB2i).size(), liste.size()));
        LabelNbLV->setText(compte((sel ? Listes.SelectionSansA2 : Listes.ExtractionSansA2).size(), liste.size()));
        return;
    }
    const bool langue = Options.Choix == 2;
    // For the sheets, the two labels of the first pair count the selection and those of the second
    // the extraction. With 30 selected students, 12 of them without the level, they read "(30/30)"
    // for all and "(12/30)" for those without it.
    LabelNbLV->setText(compte((langue ? Listes.SelectionSansA2 : Listes.SelectionSansB2i).size(), Listes.Selection.size()));
    LabelNbSelec->setText(compte(Listes.Selection.size(), Listes.Selection.size()));
    LabelNbB2i->setText(compte((langue ? Listes.ExtractionSansA2 : Listes.ExtractionSansB2i).size(), Listes.Extraction.size()));
    LabelNbExtrac->setText(compte(Listes.Extraction.size(), Listes.Extraction.size()));
}

// Les options reprises des contrôles du document montré.
void TFicheImpResultatFicheBrevet::LireControles() {
    TOptionsFicheBrevet& o = Options;
    const bool fiche = o.Choix == 1;
    DocumentFicheBrevet& d = o.Document(o.Choix);
    d.AvecTitre = CBTitre->isChecked();
    d.Titre = win::FromQString(EditTitre->text());
    if (fiche) {
        o.AvecPied = CBPiedSousTitre->isChecked();
        o.Pied = win::FromQString(EditPiedSousTitre->text());
        o.AvecAppreciation = CheckBoxAppreciation->isChecked();
        o.AvecNoteGlobale = CheckBoxNoteGlobale->isChecked();
        o.AnnexeLV = CBLV->isChecked();
        o.AnnexeB2i = CBB2i->isChecked();
    } else {
        d.AvecSousTitre = CBPiedSousTitre->isChecked();
        d.SousTitre = win::FromQString(EditPiedSousTitre->text());
    }
    o.AvecLogo = CBLogo->isChecked();
    // The certificate has no "for all" option of its own, and PourTous would return the school
    // form's.
    if (o.Choix <= 3) {
        const auto [tousA2, tousB2i] = PourTous();
        *tousA2 = RBPourTousA2->isChecked();
        *tousB2i = RBPourTousB2i->isChecked();
    }
}

void TFicheImpResultatFicheBrevet::ComboChoixChange() {
    // Read first, under the old choice: once Options.Choix has changed, the old document's title
    // would be stored in the new one, and DisposerOptions would overwrite whatever had not been
    // read.
    LireControles();
    // An index of -1, which Qt gives when nothing is selected, ends up as document 1.
    Options.Choix = uint8_t(std::clamp(ComboChoix->currentIndex() + 1, 1, 4));
    DisposerOptions();
}

// Takes the controls into Options even when there is nowhere to save them. The keys must stay the
// same as in ChargerOptions, otherwise an option silently returns to its default at the next
// opening.
void TFicheImpResultatFicheBrevet::FormClose() {
    LireControles();
    TProprietes* a = ObtenirProprietesImpression().ObtenirProprietes(kOptionsFicheBrevet);
    if (!a) return;
    // The set is rebuilt from nothing: the panel's settings, then this form's options. An option
    // added to the form must therefore be written here too.
    a->Vider();
    QRVCLImprimante1->SauverProprietes(a);
    const TOptionsFicheBrevet& o = Options;
    TValeur v;
    // Each document gets its new, empty group before the keys that carry its name as a prefix,
    // such as "LV.Titre", are added.
    for (const char* arbre : kArbresDocuments) {
        ConstruireValeurProprietes(new TProprietes(), v);
        a->Ajouter(arbre, v);
    }
    ConstruireValeurEntier(o.Choix, v);
    a->Ajouter("ChoixImpression", v);
    // The value v is reused from one key to the next, so it must be rebuilt before each Ajouter,
    // as this helper does.
    const auto chaine = [&](const std::string& cle, const std::string& texte) {
        ConstruireValeurChaine(texte, v);
        a->Ajouter(cle, v);
    };
    for (uint8_t d = 1; d <= 4; ++d) {
        const std::string arbre = kArbresDocuments[d - 1];
        const DocumentFicheBrevet& doc = o.Document(d);
        a->AjouterBooleen(arbre + ".AvecTitre", doc.AvecTitre);
        chaine(arbre + ".Titre", doc.Titre);
        // Mirrors the reading: the school form has no subtitle, and its footer is saved separately
        // below.
        if (d > 1) {
            a->AjouterBooleen(arbre + ".AvecSousTitre", doc.AvecSousTitre);
            chaine(arbre + ".SousTitre", doc.SousTitre);
        }
    }
    a->AjouterBooleen("FicheScolaire.AvecPied", o.AvecPied);
    chaine("FicheScolaire.Pied", o.Pied);
    a->AjouterBooleen("FicheScolaire.AvecAppreciation", o.AvecAppreciation);
    a->AjouterBooleen("FicheScolaire.AvecNoteGlobale", o.AvecNoteGlobale);
    a->AjouterBooleen("FicheScolaire.AnnexeB2i", o.AnnexeB2i);
    a->AjouterBooleen("FicheScolaire.AnnexeLV", o.AnnexeLV);
    a->AjouterBooleen("AvecLogo", o.AvecLogo);
    a->AjouterBooleen("LV.TousLVAnnexePourLV", o.TousLVPourLV);
    a->AjouterBooleen("LV.TousLVAnnexePourLVExtraction", o.TousLVPourLVExtraction);
    a->AjouterBooleen("FicheScolaire.TousLVAnnexePourFiche", o.TousLVPourFiche);
    a->AjouterBooleen("B2i.TousB2iAnnexePourB2i", o.TousB2iPourB2i);
    a->AjouterBooleen("B2i.TousB2iAnnexePourB2iExtraction", o.TousB2iPourB2iExtraction);
    a->AjouterBooleen("FicheScolaire.TousB2iAnnexePourFiche", o.TousB2iPourFiche);
}

// Ni en-tête, ni pied, ni date, ni numéro de page : chaque document remplit sa page.
void TFicheImpResultatFicheBrevet::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, false, std::string());
    QRVCLImprimante1->SetDateAffichage(false);
    QRVCLImprimante1->SetNumeroPageAffichage(false);
    QRVCLImprimante1->SetMiseEnPageAffichage(false);
    // les marges sont celles de chaque document, la police celle de ses pages
    QRVCLImprimante1->SetMargesAffichage(false);
    QRVCLImprimante1->SetPoliceAffichage(false);
}

void TFicheImpResultatFicheBrevet::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// The 0 means no particular student: the pass follows the resource checked in the panel.
bool TFicheImpResultatFicheBrevet::Imprimer(bool apercu) { return ImprimerFicheBrevet(apercu, 0); }

// The entry point for a batch or a single student. Button 1 previews, 3 closes without printing
// and any other value prints. Outside the ordinary mode the request, the document and the resource
// are set again on each call, before the button is looked at.
bool TFicheImpResultatFicheBrevet::Imprimer(uint32_t bouton, uint32_t eleve) {
    if (QRVCLReport1.ModeImpression != 0) {
        if (lot_) Demande = lot_();
        // en silence, les options que ses réglages ont enregistrées
        if (QRVCLReport1.ModeImpression == 2) ChargerOptions();
        // Must follow ChargerOptions, which brings back the saved choice and could select another
        // document.
        Options.Choix = 1;
        // jamais montrée, la fiche n'a pas reçu ses réglages de page : chaque document remplit la sienne
        QRVCLImprimante1InitialiserLesParametres();
        // The two resources are set as opposites, so that exactly one is chosen; Remplir depends
        // on it to pick its lists.
        QRVCLImprimante1->SetRessourceSelection(ImprimerSelection);
        QRVCLImprimante1->SetRessourceExtraction(!ImprimerSelection);
    }
    if (bouton == 3) {
        Close();
        return false;
    }
    return ImprimerFicheBrevet(bouton == 1, eleve);
}

bool TFicheImpResultatFicheBrevet::ImprimerFicheBrevet(bool apercu, uint32_t eleve) {
    const bool lot = QRVCLReport1.ModeImpression != 0;
    // hors du mode normal, les contrôles jamais montrés n'ont pas les options
    if (!lot) LireControles();
    // Kept for Remplir, which the print pass calls later with the number of lines per page as its
    // only argument.
    eleve_ = eleve;
    // The ordinary form without a particular student prints from the lists it already has; a
    // single student or a batch needs them rebuilt from the present request.
    if (eleve || lot) Listes = ConstruireListesElevesBrevet(Demande, eleve);
    Options.Portrait = QRVCLImprimante1->SelectionPortrait() ? 1 : 0;
    // La fiche que l'écran montrait, pour la lui rendre après l'impression.
    const uint32_t classeEcran = FicheBrevetCourante ? FicheBrevetCourante->Classe : 0;
    const uint32_t eleveEcran = FicheBrevetCourante ? FicheBrevetCourante->Eleve : 0;
    // Without a built table there was nothing on screen to restore, and the rebuilding after the
    // pass is skipped.
    const bool ficheEcran = FicheBrevetCourante && FicheBrevetCourante->TableConstruite;
    PassageImpression p;
    std::string titre = "Tavelin - " + TraduireCle("EcnImpResultatBrevetTitreDocument");
    if (eleve) {
        std::string nom;
        FormaterNomEleve(eleve, 2, nom);
        titre += " - " + nom;
    }
    p.TitreDocument = titre;
    p.LignesFixes = 0;
    // A single student is printed without the waiting window.
    p.SansPatience = eleve != 0;
    p.Remplir = [this](uint32_t parPage) { Remplir(parPage); };
    // chaque document est dessiné pour une page aux marges de 10 mm, quelles que soient celles du panneau
    QRVCLReport1.SetTopMargin(10);
    QRVCLReport1.SetBottomMargin(10);
    QRVCLReport1.SetLeftMargin(10);
    QRVCLReport1.SetRightMargin(10);
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    // Comes after the pass, when the pages have been drawn, and runs whether or not anything was
    // printed.
    if (ficheEcran) ConstruireFicheBrevet(classeEcran, eleveEcran, false);
    return DernierPassage.Imprime;
}

// The number of lines is kept because DessinerCellule needs it to work out the height of a page
// from its first line. The plan and the drawing must use the same value.
void TFicheImpResultatFicheBrevet::Remplir(uint32_t parPage) {
    parPage_ = parPage;
    // A particular student counts as a selection whatever button is checked, since the lists were
    // rebuilt around that student. A resource other than the selection leads to the extraction.
    const bool selection = eleve_ != 0 || RessourceCochee(*QRVCLImprimante1) == TRessourceImpression::Selection;
    lignes_.Verser(PlanPagesBrevet(Options, Listes, selection, parPage));
}

void TFicheImpResultatFicheBrevet::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    // A single column as wide as the body, so that its cell can be stretched downwards into the
    // whole page.
    bande->AjouterColonne(0, 255, QRVCLReport1.LargeurCorps * 10,
                          [this](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& r) {
                              DessinerCellule(b, ligne, etat, c, r);
                          });
}

bool TFicheImpResultatFicheBrevet::QRVCLReport1Lire(uint32_t ligne) {
    // Makes this line of the plan the current one; DessinerCellule takes the kind of page and the
    // student from it.
    lignes_.Lire(ligne);
    return false;
}

// Une page entière, dessinée depuis la première ligne de chaque page imprimée.
void TFicheImpResultatFicheBrevet::DessinerCellule(TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& r) {
    // The other lines of the page draw nothing, otherwise the document would be painted again on
    // every line.
    if (!etat.PremiereLigneDonnee || !etat.LigneLue || !lignes_.Existe()) return;
    const LignePageBrevet l = lignes_.Courante();
    // A filler line holds no student and only completes the page.
    if (l.Genre == kPageBrevetVide) return;
    TRect page = r;
    // Stretches the cell from the current line to the last line of the page: with 40 lines per
    // page and a first line at 3, from 3 to 42. The minimum of 1 keeps the range at the line
    // itself when parPage_ is 0.
    b.CalculerPositionLignes(page, ligne, ligne + int32_t(std::max<uint32_t>(parPage_, 1)) - 1);
    ImprimerPageBrevet(l.Genre, c, Options, page, l.Eleve);
}

bool LancerImpResultatBrevet(bool requeteSeule) {
    // A mere query is answered without building the request or the form.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpResultatFicheBrevet>(DemandeFicheBrevet());
}

void InitialiserImpResultatBrevet() { InscrireImpressionEcran(kOptionsFicheBrevet, LancerImpResultatBrevet); }

void FinaliserImpResultatBrevet() {
    // The form is closed before its key is withdrawn; the pointer is null when none is open.
    if (OuverteEcnImpFicheBrevet) OuverteEcnImpFicheBrevet->Close();
    DesinscrireImpressionEcran(kOptionsFicheBrevet);
}

} // namespace tvl
