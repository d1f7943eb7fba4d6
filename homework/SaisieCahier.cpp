/*
 * Runs the docked screen where lesson notebook entries are written: a week grid picks a course,
 * and the panel beside it edits that session's title, category, content, attachments, work and
 * publication. The shared etatCahierSC keeps the chosen course and date, while cahier_ holds the
 * entry shown. A new choice ends in ActualiserApresChoix, which looks the entry up again and
 * refills the panel. Typed text waits behind two flags until TerminerSaisie stores it, so that has
 * to run before the course, week or date changes. InitialiserSaisieCahier connects the screen to
 * the shell and FinaliserSaisieCahier releases it.
 */
#include "homework/SaisieCahier.h"

#include <QEvent>
#include <QStyle>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "controls/AdministrationPourEcrans.h"
#include "controls/CahierTextesPourEcrans.h"
#include "lessons/ChoixSemainesAnnee.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/MarquesGrille.h"
#include "controls/RegistreCoquille.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDialogue.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "homework/EtatCahierDeTexte.h"
#include "homework/ImpCahierDeTexteSaisie.h"
#include "homework/ListeCategoriesCahier.h"
#include "homework/ListeTAFSaisieCahier.h"
#include "homework/SelectionDocumentJoint.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "recordstore/Stockage.h"
#include "tables/FichierBasePourTables.h"
#include "tables/NumerosTables.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/SeancesLecon.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

// Used as a bit position when the menu commands are registered: 1u << 11 marks this tab in their
// Onglets mask, so the value must stay below 32.
constexpr int kOngletCahierSaisie = 11;
// The notebook view's colour, 0x00BBGGRR.
constexpr vcl::TColor kCouleurTitreCahier = 10066227;

// Outlives the form: the retained course and date are found again when the screen is built anew,
// and the print request reads them too. It is defined before ecranSaisieCahier, so it is
// constructed first and destroyed last.
EtatSaisieCahier etatCahierSC;


// One row of the attachment table: a document of the shown entry, its position in the documents'
// (teacher, label) index, and the entry's links to it.
struct LignePieceJointeCahier {
    uint32_t Document;
    // Sort key of the rows: walking index 1 lists the documents in teacher and label order without
    // comparing any label.
    uint32_t Position;
    // Managed by hand: the set of each row must go through LongSetLiberer before the table is
    // released.
    LongSet Liens;
};
constexpr uint32_t kIndexProfesseurLibelleDocSaisie = 2;

std::string CleSaisie(const char* cle) { return TraduireCle(cle); }

double PremierJourAnneeSaisie() { return std::floor(LireCalendrier().PremierJour); }
double DernierJourAnneeSaisie() { return std::floor(LireCalendrier().DernierJour); }

// A week below 1 gives an empty domain, not an error.
TypeDomaineHebdomadaire SemaineUniqueSC(int32_t semaine) {
    TypeDomaineHebdomadaire s{};
    if (semaine >= 1) s.Ajouter(semaine);
    return s;
}

// Number 0 stands for no course and is answered without a read, so callers can pass an empty
// selection straight in.
std::optional<Cours> LireCoursSaisie(uint32_t cours) { return cours ? LireEnregistrement<Cours>(cours) : std::nullopt; }

// The date of the course's place in the week.
double DateCoursEnSemaineSC(uint32_t cours, int32_t semaine) {
    // A result of 0 means no date: the course is unknown or the week is below 1. Otherwise the
    // course's place in the week becomes a place in the year, then a date whose time part is cut
    // off.
    const auto c = LireCoursSaisie(cours);
    if (!c || semaine < 1) return 0;
    return std::floor(ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(c->Place), semaine)));
}


// The whole long text of a content (0: none).
std::string TexteContenuSC(uint32_t premier) {
    std::string t;
    if (premier) RecupererTexteChaine(premier, t);
    return t;
}

// An all-blank text leaves a equal to b and gives an empty string. The bytes go through uint8_t
// because isspace is undefined for negative values, which accented letters can be where char is
// signed.
std::string TrimSC(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(uint8_t(s[a]))) ++a;
    while (b > a && std::isspace(uint8_t(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// The trim removes the joining space when one of the two names is empty. An unknown teacher gives
// an empty string.
std::string NomProfesseurSC(uint32_t professeur) {
    const auto p = professeur ? LireEnregistrement<Professeur>(professeur) : std::nullopt;
    return p ? TrimSC(p->Nom.Texte() + " " + p->Prenom.Texte()) : std::string();
}

// The group wins when the course carries both a group and a class.
std::string NomClasseOuGroupeSC(const Cours& c) {
    std::string t;
    if (c.Groupe) GroupeDonnerNomDe(c.Groupe, t);
    else if (c.Classe) LireNomClasse(c.Classe, t);
    return t;
}

// Moves the table's current record, which the Modifier... and Supprimer... calls then act on, so
// they must follow a call that returned true. Number 0 or a missing table gives false.
bool AllerAuCahierSC(uint32_t cahier) { return cahier && UniteCahiersDeTexte().Table() && StockageAllerAuRecord(UniteCahiersDeTexte().Table(), cahier); }

// Hands back a copy, so its fields stay valid after the current record moves on.
std::optional<CahierDeTexte> LireCahierSC(uint32_t cahier) { return cahier ? LireEnregistrement<CahierDeTexte>(cahier) : std::nullopt; }

// ---- The attachment table of the shown entry

TTableStockage* piecesJointesSC = nullptr;

// A reference into the table's record buffer: a move, search or addition on piecesJointesSC
// changes what it shows, so it should not be kept across such calls.
LignePieceJointeCahier& LignePJSC() { return EnregistrementCourant<LignePieceJointeCahier>(piecesJointesSC); }

// The links are freed row by row first, since nobody could reach them once the table is gone.
// Resetting the pointer makes a second call harmless, which matters because both SurRendre and
// FinaliserSaisieCahier call this.
void LibererPiecesJointesSC() {
    if (!piecesJointesSC) return;
    for (bool ok = StockageAllerAuPremier(piecesJointesSC, 1); ok; ok = StockageAllerAuSuivant(piecesJointesSC, 1)) LongSetLiberer(LignePJSC().Liens);
    StockageLibererTable(piecesJointesSC);
    piecesJointesSC = nullptr;
}

struct CollecteLiensCahierSC {
    std::vector<std::pair<uint32_t, uint32_t>> Liens; // (document, link)
};

// Called for one link at a time; returning false lets the walk go on. Only numbers are gathered
// here, so the tables are free to move when the rows are built afterwards.
bool CollecterLienCahierSC(void* d) {
    auto& c = *static_cast<CollecteLiensCahierSC*>(d);
    const RelationDocumentJoint& r = RelationDocumentJointCourante();
    c.Liens.emplace_back(r.Document, NumeroCourant(UniteRelationsDocumentJointTAF()));
    return false;
}

// Builds one row per document, however many links the entry has to it: links 5 and 9 to document
// 12 give a single row whose Liens holds both. An entry of 0 leaves an empty table, so the rows of
// the former entry do not linger.
void ConstruirePiecesJointesSC(uint32_t cahier) {
    LibererPiecesJointesSC();
    StockageCreerTable(piecesJointesSC, 0, sizeof(LignePieceJointeCahier), 2);
    // Index 1 gives the display order and index 2 finds the row of a document. The key parts are
    // described by the address of fields in the record buffer, so the table must be created before
    // these calls.
    StockageDefinirIndex(piecesJointesSC, 1, 1, false);
    StockageDefinirPartieCle(piecesJointesSC, 1, 1, &LignePJSC().Position, 4, ComparerCardinal);
    StockageDefinirIndex(piecesJointesSC, 2, 1, true);
    StockageDefinirPartieCle(piecesJointesSC, 2, 1, &LignePJSC().Document, 4, ComparerCardinal);
    if (!cahier || !UniteRelationsDocumentJointTAF().Table()) return;
    CollecteLiensCahierSC c;
    CahierDeTexteParcourirDocumentsDirects(cahier, CollecterLienCahierSC, &c);
    for (const auto& [document, lien] : c.Liens) {
        // The key sought is written into the record buffer before the search. Status 1 is the case
        // where the document already has its row, which then only gains the link.
        LignePJSC().Document = document;
        StockageChercherCle(piecesJointesSC, 2);
        if (StockageStatut == 1) {
            LongSetAjouter(lien, LignePJSC().Liens);
            StockageModifierRecord(piecesJointesSC);
            continue;
        }
        LignePieceJointeCahier l{};
        l.Document = document;
        l.Position = StockagePositionDuRecord(UniteDocumentsJoints().Table(), document, kIndexProfesseurLibelleDocSaisie);
        LongSetInitialiser(l.Liens);
        LongSetAjouter(lien, l.Liens);
        // The set in l is not freed here: the row keeps it until LibererPiecesJointesSC.
        LignePJSC() = l;
        StockageAjouterRecord(piecesJointesSC);
    }
}

// The labels of the table's documents of one nature, in label order.
std::string LibellesPiecesJointesSC(uint8_t nature) {
    std::string t;
    if (!piecesJointesSC) return t;
    // The position is put back on exit, so a caller standing on a row still stands there.
    TPositionSauvee garde(piecesJointesSC);
    for (bool ok = StockageAllerAuPremier(piecesJointesSC, 1); ok; ok = StockageAllerAuSuivant(piecesJointesSC, 1)) {
        // A document whose record cannot be read is skipped, like one of another nature.
        const auto d = LireEnregistrement<DocumentJoint>(LignePJSC().Document);
        if (!d || d->Nature != nature) continue;
        if (!t.empty()) t += " , ";
        t += d->Libelle.Texte();
    }
    return t;
}

// ---- The docked screen

TEcranAncre<TFicheAffSaisieCahier> ConstruireEcranSaisieCahier();
// Built during static initialisation. Its builder just stores callbacks, so the form and the
// tables are not touched until the screen is shown.
TEcranAncre<TFicheAffSaisieCahier> ecranSaisieCahier = ConstruireEcranSaisieCahier();

TFicheAffSaisieCahier* FicheSC() { return ecranSaisieCahier.FicheAffichee(); }

bool EnseignantConnecteSC() { return ProfesseurConnecte != 0; }

// The connected teacher's course going on now (its first slot's start to the start of the slot
// after its last, both ends counted), on a working day of the year; 0 when none.
uint32_t CoursEnCoursDuProfesseurSC(uint32_t professeur) {
    // Without a connected teacher the answer is 0, whatever teacher is passed.
    if (!EnseignantConnecteSC() || professeur == 0) return 0;
    const double maintenant = double(Maintenant());
    uint32_t place = 0;
    if (!AdministrationEcrans.EstJourOuvreAnnee(true, maintenant) || !EssayerConvertirDateEnPlace(std::floor(maintenant), place)) return 0;
    // The day is scanned slot by slot from its first place, so at the very moment when one lesson
    // ends and the next begins, the earlier one is returned.
    for (int32_t i = 0; i < PlacesParJourGrille(); ++i) {
        int32_t semaine = 0;
        bool ouvre = false;
        const int32_t placeSemaine = ConvertirPlaceEnPlaceSemaine(place + uint32_t(i), semaine, ouvre);
        if (!ouvre) continue;
        const uint32_t cours = TrouverCoursProfesseurAPlace(professeur, placeSemaine, semaine);
        const auto c = LireCoursSaisie(cours);
        // A length of 0 would put debut + Duree - 1 before the course's own first slot, so such a
        // course is skipped.
        if (!c || c->Duree == 0) continue;
        // The course may have begun before the slot being scanned, so the start is taken from its
        // own place and not from i.
        const uint32_t debut = ConvertirPlaceSemaineEnPlace(int32_t(c->Place), semaine);
        if (ConvertirPlaceEnDateHeure(debut, false) <= maintenant && maintenant <= ConvertirPlaceEnDateHeure(debut + c->Duree - 1, true))
            return cours;
    }
    return 0;
}

} // namespace

// Gives the shared state itself, not a copy: what other modules write through it is what the form
// reads.
EtatSaisieCahier& EtatCahier() { return etatCahierSC; }

namespace {

// The notebook tab's options of the web publication, read when the screen is made. Documents
// already in the base stay shown while their publication is suspended, and the user is told so.
OptionsPublicationCahier LireOptionsPublicationCahierSC() {
    const uint32_t onglet = OngletCatalogue(Onglet_CahierDeTexte);
    OptionsPublicationCahier o;
    o.DocumentsPublies = LireBooleenOption(onglet, "PublierDocuments", 0);
    o.UrlPubliees = LireBooleenOption(onglet, "PublierUrl", 0);
    o.TailleMaxDocument = LireEntierOption(onglet, "TailleDocument", 0);
    const bool documents = DocumentsJointsCompter() != 0;
    // When the base holds documents, a single message tells what is suspended: both kinds, files
    // only or addresses only. When it holds none, nothing is said and the unpublished kind simply
    // stays hidden.
    if (documents && !(o.DocumentsPublies && o.UrlPubliees)) {
        const char* cle = !o.DocumentsPublies && !o.UrlPubliees ? "EcnAffSaisieCahierPublierURLDocsSuspendus"
                          : !o.DocumentsPublies                 ? "EcnAffSaisieCahierPublierDocumentsSuspendus"
                                                                : "EcnAffSaisieCahierPublierUrlSuspendus";
        AfficherMessage(true, TraduireCle(cle), "", gmInformation, mbOK);
    }
    // Shown and published are kept apart: ActualiserAccesSaisieCahier uses the first for the panel
    // and the second for its add button. With documents in the base and PublierDocuments at 0, the
    // panel is visible but its button is disabled.
    o.DocumentsAffiches = o.DocumentsPublies || documents;
    o.UrlAffichees = o.UrlPubliees || documents;
    return o;
}

} // namespace

struct TFicheAffSaisieCahier::Donnees {
    // Read while the form is being constructed, so the suspension message can come up before the
    // form has any control.
    OptionsPublicationCahier Options = LireOptionsPublicationCahierSC();
    std::unique_ptr<TListeTAFSaisieCahier> Travaux;
    // a change of the content or title typed and not yet stored
    bool TitreModifie = false, ContenuModifie = false;
};

// What the form's handlers share and the module routines reach.
struct SaisieCahierInterne {
    static void CreerGrille(TFicheAffSaisieCahier& f);
    // Each view retains its own course, so a choice in one does not overwrite the other's. The
    // result is a reference because callers also clear or replace the shared value through it.
    static uint32_t& CoursRetenu(const TFicheAffSaisieCahier& f) {
        return f.parClasse_ ? etatCahierSC.CoursAfficheParClasse : etatCahierSC.CoursAfficheParProfesseur;
    }
};

namespace {

// The size means a height for a top or bottom panel and a width for a left or right one. It is
// ignored for alClient, where the panel takes the room that is left.
TVyxPanel* BandeauSaisie(QWidget* parent, const char* nom, vcl::TAlign a, int taille) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetAlign(a);
    if (a == vcl::TAlign::alTop || a == vcl::TAlign::alBottom) p->SetHeight(taille);
    else if (a != vcl::TAlign::alClient) p->SetWidth(taille);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

// Only a top-aligned label gets a height here; with another alignment the caller sets the size.
vcl::TLabel* EtiquetteSaisie(QWidget* parent, const char* nom, vcl::TAlign a = vcl::TAlign::alTop) {
    vcl::TLabel* l = vcl::Child<vcl::TLabel>(parent, nom);
    l->SetAlign(a);
    if (a == vcl::TAlign::alTop) l->SetHeight(16);
    return l;
}

// Focus leaving the content editor stores what was typed.
class SortieContenuCahier : public QObject {
public:
    // Parented to the form, so Qt deletes the filter along with it.
    explicit SortieContenuCahier(TFicheAffSaisieCahier* f) : QObject(f), f_(f) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut && f_) f_->TerminerSaisie();
        // The event is only observed: the base result is returned, so the editor still handles its
        // own loss of focus.
        return QObject::eventFilter(o, e);
    }

private:
    TFicheAffSaisieCahier* f_;
};

} // namespace

// The order counts: controls, handlers, teacher or class, then week and date, and near the end the
// grid, which is created from professeur_ or classe_ and semaine_. The entry is not loaded here;
// SurAfficher does that through Actualiser.
TFicheAffSaisieCahier::TFicheAffSaisieCahier(bool parClasse, QWidget* owner)
    : vcl::TForm(owner), d_(std::make_unique<Donnees>()), parClasse_(parClasse) {
    using vcl::TAlign;
    setObjectName("FicheAffSaisieCahier");
    SetBorderStyle(vcl::TFormBorderStyle::bsNone);
    resize(960, 595);
    PanelFond = BandeauSaisie(this, "PanelFond", TAlign::alClient, 0);
    PanelTitre = BandeauSaisie(PanelFond, "PanelTitre", TAlign::alTop, 26);
    PanelTitre->SetColor(kCouleurTitreCahier);
    LAbelTitreAffichage = EtiquetteSaisie(PanelTitre, "LAbelTitreAffichage", TAlign::alLeft);
    LAbelTitreAffichage->SetWidth(330);
    LAbelTitreAffichage->Font().SetStyle(vcl::fsBold);
    LAbelTitreAffichage->Font().SetColor(vcl::clWhite);
    PanelNomProfesseur = BandeauSaisie(PanelTitre, "PanelNomProfesseur", TAlign::alLeft, 260);
    CBChoixCombo = new QComboBox(PanelNomProfesseur);
    CBChoixCombo->setObjectName("CBChoixCombo");
    CBChoixCombo->setGeometry(4, 2, 250, 22);
    PanelDate = BandeauSaisie(PanelTitre, "PanelDate", TAlign::alLeft, 120);
    SaisieDate = vcl::Child<vcl::TDateTimePicker>(PanelDate, "SaisieDate");
    SaisieDate->SetBounds(4, 2, 110, 22);
    SaisieDate->SetDropDown(true);
    PanelBoutonsAffichage = BandeauSaisie(PanelTitre, "PanelBoutonsAffichage", TAlign::alRight, 10);
    PanelBoutonsAffichage->Hide();

    ObjetDomaine = vcl::Child<TObjetDomaine>(PanelFond, "ObjetDomaine");
    ObjetDomaine->SetAlign(TAlign::alTop);
    ObjetDomaine->SetHeight(36);

    PanelGrilleEtNavigation = BandeauSaisie(PanelFond, "PanelGrilleEtNavigation", TAlign::alLeft, 400);
    PanelNavigation = BandeauSaisie(PanelGrilleEtNavigation, "PanelNavigation", TAlign::alBottom, 30);
    BtnPrecedent = vcl::Child<vcl::TButton>(PanelNavigation, "BtnPrecedent");
    BtnPrecedent->SetCaption(CleSaisie("EcnAffSaisieCahierBtnPrecedent"));
    BtnPrecedent->SetEnabled(false);
    BtnSuivant = vcl::Child<vcl::TButton>(PanelNavigation, "BtnSuivant");
    BtnSuivant->SetCaption(CleSaisie("EcnAffSaisieCahierBtnSuivant"));
    BtnSuivant->SetEnabled(false);
    PanelGrilleVYXProf = BandeauSaisie(PanelGrilleEtNavigation, "PanelGrilleVYXProf", TAlign::alClient, 0);

    PanelGrilleEtCDT = BandeauSaisie(PanelFond, "PanelGrilleEtCDT", TAlign::alClient, 0);
    PanelGrilleEtCDT->SetBorderWidth(3);
    PanelTitreCahier = BandeauSaisie(PanelGrilleEtCDT, "PanelTitreCahier", TAlign::alTop, 24);
    PanelTitreCahier->SetBevelOuter(TBevelCut::bvRaised);
    PanelTitreCahier->SetAlignment(vcl::TAlignment::taLeftJustify);
    BtnInfosDiverses = vcl::Child<vcl::TButton>(PanelTitreCahier, "BtnInfosDiverses");
    BtnInfosDiverses->SetAlign(TAlign::alRight);
    BtnInfosDiverses->SetWidth(24);
    BtnInfosDiverses->SetCaption("?");
    BtnInfosDiverses->SetEnabled(false);

    PanelPublication = BandeauSaisie(PanelGrilleEtCDT, "PanelPublication", TAlign::alBottom, 40);
    CBPublie = vcl::Child<vcl::TCheckBox>(PanelPublication, "CBPublie");
    CBPublie->SetBounds(4, 8, 80, 22);
    BtnPublie = vcl::Child<vcl::TButton>(PanelPublication, "BtnPublie");
    BtnPublie->SetBounds(88, 8, 28, 22);
    LabelPublication = vcl::Child<vcl::TLabel>(PanelPublication, "LabelPublication");
    LabelPublication->SetBounds(124, 2, 520, 36);
    LabelPublication->SetWordWrap(true);

    PanelListeTAF = BandeauSaisie(PanelGrilleEtCDT, "PanelListeTAF", TAlign::alBottom, 140);
    PanelTitreTAF = BandeauSaisie(PanelListeTAF, "PanelTitreTAF", TAlign::alTop, 22);
    PanelTitreTAF->SetBevelOuter(TBevelCut::bvRaised);
    PanelTitreTAF->SetAlignment(vcl::TAlignment::taLeftJustify);

    d_->Travaux = std::make_unique<TListeTAFSaisieCahier>(PanelListeTAF);
    // Gives the work list an entry to hang work on: the one shown, or a new empty one if the
    // session had none. It gets 0 when no course is chosen or the creation fails.
    d_->Travaux->CreerCahierVide = [this] { return CreerCahierAffiche("") ? cahier_ : 0u; };
    d_->Travaux->AfficherCahier = [this] { ActualiserApresChoix(); };
    d_->Travaux->DeclarerColonnesTravaux(d_->Options);

    PanelDetailCDT = BandeauSaisie(PanelGrilleEtCDT, "PanelDetailCDT", TAlign::alClient, 0);
    GroupBoxCDT = new QGroupBox("Contenu", PanelDetailCDT);
    GroupBoxCDT->setObjectName("GroupBoxCDT");
    LabelTitre = vcl::Child<vcl::TLabel>(GroupBoxCDT, "LabelTitre");
    EditTitre = vcl::Child<vcl::TCustomEdit>(GroupBoxCDT, "EditTitre");
    EditTitre->SetMaxLength(255);
    LabelCategorie = vcl::Child<vcl::TLabel>(GroupBoxCDT, "LabelCategorie");
    CBCategorie = new QComboBox(GroupBoxCDT);
    CBCategorie->setObjectName("CBCategorie");
    BtnCategorieCDT = vcl::Child<vcl::TButton>(GroupBoxCDT, "BtnCategorieCDT");
    BtnCategorieCDT->SetCaption("...");
    LabelContenu = vcl::Child<vcl::TLabel>(GroupBoxCDT, "LabelContenu");
    PanelMemo = vcl::Child<TVyxPanel>(GroupBoxCDT, "PanelMemo");
    PanelMemo->SetBevelOuter(TBevelCut::bvNone);
    MemoContenu = vcl::Child<vcl::TMemo>(PanelMemo, "MemoContenu");
    MemoContenu->SetAlign(TAlign::alClient);
    PanelPieceJointe = vcl::Child<TVyxPanel>(GroupBoxCDT, "PanelPieceJointe");
    PanelPieceJointe->SetBevelOuter(TBevelCut::bvNone);
    LabelPieceJointe = vcl::Child<vcl::TLabel>(PanelPieceJointe, "LabelPieceJointe");
    BtnPieceJointe = vcl::Child<vcl::TButton>(PanelPieceJointe, "BtnPieceJointe");
    BtnPieceJointe->SetCaption("+");
    ListePieceJointe = vcl::Child<vcl::TLabel>(PanelPieceJointe, "ListePieceJointe");
    PanelSiteInternet = vcl::Child<TVyxPanel>(GroupBoxCDT, "PanelSiteInternet");
    PanelSiteInternet->SetBevelOuter(TBevelCut::bvNone);
    LabelSiteInternet = vcl::Child<vcl::TLabel>(PanelSiteInternet, "LabelSiteInternet");
    BtnSiteInternet = vcl::Child<vcl::TButton>(PanelSiteInternet, "BtnSiteInternet");
    BtnSiteInternet->SetCaption("+");
    ListeSiteInternet = vcl::Child<vcl::TLabel>(PanelSiteInternet, "ListeSiteInternet");

    // captions
    LabelTitre->SetCaption("  " + CleSaisie("EcnAffSaisieCahierCahierTexteTitre"));
    LabelContenu->SetCaption("  " + CleSaisie("EcnAffSaisieCahierMemoTitre"));
    LabelCategorie->SetCaption("  " + CleSaisie("EcnAffSaisieCahierCategorieTitre"));
    LabelPieceJointe->SetCaption("  " + CleSaisie("EcnAffSaisieCahierPiecesJointesTitre"));
    LabelSiteInternet->SetCaption("  " + CleSaisie("EcnAffSaisieCahierSitesInternetTitre") + " ");
    CBPublie->SetCaption(CleSaisie("EcnAffSaisieCahierPublie"));
    LabelPublication->SetCaption(CleSaisie("EcnAffSaisieCahierExplicationPublie"));
    PanelTitreTAF->SetCaption(" " + CleSaisie("EcnAffSaisieCahierTravailALaMaison"));

    // the handlers
    QObject::connect(EditTitre, &QLineEdit::textEdited, this, [this] { d_->TitreModifie = true; });
    QObject::connect(EditTitre, &QLineEdit::editingFinished, this, [this] { TerminerSaisie(); });
    // textChanged also fires when the program sets the text, hence the enRemplissage_ test. The
    // title needs no such test because textEdited fires for typing only.
    QObject::connect(MemoContenu, &QPlainTextEdit::textChanged, this, [this] {
        if (!enRemplissage_) d_->ContenuModifie = true;
    });
    MemoContenu->installEventFilter(new SortieContenuCahier(this));
    // Qt sends activated for a user's choice and not for setCurrentIndex, so refilling the combo
    // does not come back here.
    QObject::connect(CBCategorie, qOverload<int>(&QComboBox::activated), this, [this](int) { CBCategorieChange(); });
    QObject::connect(CBChoixCombo, qOverload<int>(&QComboBox::activated), this, [this](int) { CBChoixComboChange(); });
    QObject::connect(BtnCategorieCDT, &QPushButton::clicked, this, [this] { BtnCategorieCDTClick(); });
    QObject::connect(BtnPieceJointe, &QPushButton::clicked, this, [this] { BtnPieceJointeClick(); });
    QObject::connect(BtnSiteInternet, &QPushButton::clicked, this, [this] { BtnSiteInternetClick(); });
    QObject::connect(CBPublie, &QCheckBox::clicked, this, [this] { CBPublieClick(); });
    QObject::connect(BtnPrecedent, &QPushButton::clicked, this, [this] { BtnPrecedentClick(); });
    QObject::connect(BtnSuivant, &QPushButton::clicked, this, [this] { BtnSuivantClick(); });
    QObject::connect(BtnInfosDiverses, &QPushButton::clicked, this, [this] {
        TerminerSaisie();
        CliquerBoutonTravailDonne(PanelTitreCahier, PanelGrilleEtCDT, etatCahierSC.CoursSelectionneCahier, parClasse_ ? 0 : professeur_,
                                  dateSeance_);
    });
    // Two cases are left out: dates set by the program, through reglageDate_, and a date equal to
    // the one of the shown session.
    QObject::connect(SaisieDate, &QDateEdit::dateChanged, this, [this] {
        if (!reglageDate_ && SaisieDate->Date() != dateSeance_) ChoisirDate(SaisieDate->Date());
    });
    ObjetDomaine->SurPostModificationDomaine = [this](vcl::TObject*, int) { ChoisirSemaine(); };
    PanelFond->OnPreResize = [](vcl::TObject*) { AdapterTailleEcran(false); };

    // the shown teacher or class
    if (parClasse_) {
        // The class already selected in the shared class view comes first; the first name of the
        // list serves when there is none.
        const TSelectionRessource& s = SelectionRessources[kVueRessourceClasses];
        classe_ = s.Nombre() ? s.Premier() : 0;
        RemplirChoix();
        if (classe_ == 0 && !choix_.empty()) classe_ = choix_.front();
    } else if (ProfesseurIndividuelConnecte()) {
        // RemplirChoix is not run for an individual teacher, so choix_ stays empty and the teacher
        // cannot be changed from this screen.
        PanelNomProfesseur->Hide();
        professeur_ = ProfesseurConnecte;
    } else {
        const TSelectionRessource& s = SelectionRessources[kVueRessourceProfesseurs];
        professeur_ = s.Nombre() ? s.Premier() : 0;
        RemplirChoix();
        if (professeur_ == 0 && !choix_.empty()) professeur_ = choix_.front();
    }
    RemplirCategories();

    // the year, the week and the date
    const double premier = PremierJourAnneeSaisie(), dernier = DernierJourAnneeSaisie();
    if (premier > 0) {
        // Setting the bounds can move the picker's date and fire dateChanged. Without the flag
        // this would enter ChoisirDate before the grid exists.
        reglageDate_ = true;
        SaisieDate->SetMinDate(premier);
        // The upper bound is kept from falling below the lower one, for instance when the calendar
        // has no last day.
        SaisieDate->SetMaxDate(std::max(premier, dernier));
        reglageDate_ = false;
    }
    TypeDomaineHebdomadaire semaines{};
    DomaineSemaineDuJour(semaines);
    // Weeks count from 1 throughout this screen, so a lower result is raised to 1.
    semaine_ = std::max(1, TMethodesDomaine::PremiereSemaine(semaines));
    PreparerChoixSemainesAnnee(*ObjetDomaine, meUneSeuleSemaine, SemaineUniqueSC(semaine_));
    // Only the teacher view looks for a lesson going on now, and only when it has no retained
    // course. The date then becomes today, or the first day of the year when today lies outside
    // it.
    if (!parClasse_ && etatCahierSC.CoursAfficheParProfesseur == 0) {
        etatCahierSC.CoursAfficheParProfesseur = CoursEnCoursDuProfesseurSC(professeur_);
        double maintenant = std::floor(double(Maintenant()));
        if (premier > 0 && (maintenant < premier || maintenant > dernier)) maintenant = premier;
        etatCahierSC.DateAfficheeCahier = maintenant;
    }
    // A retained date decides the week; when there is none, the week decides the date.
    if (etatCahierSC.DateAfficheeCahier != 0) {
        dateSeance_ = etatCahierSC.DateAfficheeCahier;
        const double d = etatCahierSC.DateAfficheeCahier;
        MontrerDate(d > premier && d < dernier ? d : premier);
        PlacerSemaineSurDate();
    } else {
        PlacerDateSurSemaine();
    }
    SaisieCahierInterne::CreerGrille(*this);
    ActualiserNavigationCours();
    // Setting the text can fire textChanged outside a fill and mark the content as typed, so the
    // flag is cleared right after. Otherwise the next TerminerSaisie would try to store an empty
    // content.
    MemoContenu->SetText("");
    d_->ContenuModifie = false;
}

TFicheAffSaisieCahier::~TFicheAffSaisieCahier() {
    // CreerGrille can leave the grid null, and each view has its own release routine.
    if (GrilleVyxProf) {
        if (parClasse_) LibererGrilleSemaineClasse(GrilleVyxProf);
        else LibererGrilleSemaine(GrilleVyxProf);
    }
}

// Both views fill the same GrilleVyxProf, so the form tests parClasse_ only where the grid
// routines differ. The callbacks set here hold the form by reference, so the grid must not outlive
// it.
void SaisieCahierInterne::CreerGrille(TFicheAffSaisieCahier& f) {
    const int32_t jours = NombreJoursOuvres();
    if (f.parClasse_) {
        CreerGrilleSemaineClasse(f.GrilleVyxProf, f.PanelGrilleVYXProf, 4, 0, f.classe_, f.semaine_, jours, UsageGrille::CahierDeTextes);
    } else {
        CreerGrilleSemaine(f.GrilleVyxProf, f.PanelGrilleVYXProf, 2, 0, f.professeur_, f.semaine_, jours, UsageGrille::CahierDeTextes);
    }
    TGrilleZoom* g = f.GrilleVyxProf.get();
    if (!g) return;
    g->setObjectName("GrilleVyxProf");
    g->SetAlign(vcl::TAlign::alClient);
    // where no lesson can be, the cell is hatched; the afternoon starts under a blue line
    g->OnDrawCell = [g, &f](vcl::TObject*, int colonne, int ligne, const vcl::TRect& r) {
        vcl::TCanvas& c = g->PanelCellules()->Canvas();
        g->DessinerCelluleZoom(c, r, colonne, ligne);
        const int32_t placeSemaine = ligne + (colonne + g->PremierJour() - 1) * PlacesParJourGrille();
        // The week is asked for at drawing time, so the hatching follows a change of week without
        // setting this handler again.
        const uint32_t place = ConvertirPlaceSemaineEnPlace(placeSemaine, f.SemaineChoisie());
        if (EstDemiJourneeNonOuvree(placeSemaine) || !EstPlaceOuvree(place) || ConvertirPlaceEnDate(place) < PremierJourAnneeSaisie())
            HachurerRectangle(c, r, 4, vcl::clBlack, vcl::clWhite);
        if (ligne == PremierePlaceApresMidiGrille()) DessinerLigneMidi(c, r, r.Top + 1);
    };
    // Answers true when the session has an entry in the form's current week and that entry is
    // published; a session without an entry answers false.
    g->Reponses.SeanceCahierEchue = [&f](uint32_t cours) {
        uint32_t ident = 0;
        std::string titre;
        if (!CahierDeTexteDeSeance(cours, f.semaine_, ident, titre)) return false;
        // CahierDeTexteExiste moves the current record to the entry it finds, and
        // CahierDeTexteEstPublie reads that record. The guard then restores the position for
        // whoever was using the table.
        TPositionSauvee garde(UniteCahiersDeTexte().Table());
        return CahierDeTexteExiste(cours, SemaineUniqueSC(f.semaine_)) && CahierDeTexteEstPublie();
    };
    // The handler already on the grid is kept and called from the new one, because the course
    // clicked is read from EtatGrilles just after it has run.
    auto clic = g->SurGrilleMouseDown;
    g->SurGrilleMouseDown = [&f, clic](vcl::TObject* o, vcl::TMouseButton b, vcl::TShiftState s, int x, int y, TCoordonneeGrille c) {
        // Ctrl with the left button clears the choice. The retained course must go as well,
        // otherwise Actualiser would make it the selected one again.
        if (b == vcl::TMouseButton::mbLeft && (s & vcl::ssCtrl)) {
            etatCahierSC.CoursSelectionneCahier = 0;
            CoursRetenu(f) = 0;
            EtatGrilles().CoursChoisi = 0;
            EtatGrilles().CoursChoisiProfesseur = 0;
            f.Actualiser(false);
            f.GrilleVyxProf->RafraichirGrille();
            return;
        }
        // Typed text is filed under the course and entry current at that time, so it is stored
        // before the click changes them.
        f.TerminerSaisie();
        if (clic) clic(o, b, s, x, y, c);
        // The class view takes its choice through SelectionnerCoursGrilleClasse instead.
        if (!f.parClasse_) f.PrendreCoursGrille(EtatGrilles().CoursChoisiProfesseur);
    };
    g->show();
}

// ---- the choosers

void TFicheAffSaisieCahier::RemplirChoix() {
    // choix_ runs parallel to the combo: the item at index i stands for the number choix_[i]. Both
    // must be refilled together and in the same order, because CBChoixComboChange relies on it.
    enRemplissage_ = true;
    CBChoixCombo->clear();
    choix_.clear();
    if (parClasse_) {
        struct Collecte {
            std::vector<std::pair<std::string, uint32_t>> v;
        } c;
        // The callback captures nothing, so the collector travels through the void pointer.
        // Inactive and unnamed classes are left out.
        ClassesParcourirExtraites(
            [](void* d) {
                const Classe& k = ClasseCourante();
                if (k.Active && !k.Nom.Texte().empty())
                    static_cast<Collecte*>(d)->v.emplace_back(k.Nom.Texte(), NumeroCourant(UniteClasses()));
                return false;
            },
            &c);
        std::sort(c.v.begin(), c.v.end());
        for (const auto& [nom, numero] : c.v) {
            CBChoixCombo->addItem(vcl::AnsiToQString(nom));
            choix_.push_back(numero);
        }
        const auto it = std::find(choix_.begin(), choix_.end(), classe_);
        // A class missing from the list gives -1, which leaves the combo blank instead of naming
        // another class.
        CBChoixCombo->setCurrentIndex(it == choix_.end() ? -1 : int(it - choix_.begin()));
    } else {
        struct Collecte {
            std::vector<std::pair<std::string, uint32_t>> v;
        } c;
        ProfesseursParcourirExtraits(
            [](void* d) {
                if (!ProfesseurEstVide()) {
                    const Professeur& p = ProfesseurCourant();
                    static_cast<Collecte*>(d)->v.emplace_back(TrimSC(p.Nom.Texte() + " " + p.Prenom.Texte()),
                                                              NumeroCourant(UniteProfesseurs()));
                }
                return false;
            },
            &c);
        // A stable sort on the name alone keeps namesakes in the order the table gave them. The
        // classes above are sorted on the whole pair, so equal names fall back on the number.
        std::stable_sort(c.v.begin(), c.v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [nom, numero] : c.v) {
            CBChoixCombo->addItem(vcl::AnsiToQString(nom));
            choix_.push_back(numero);
        }
        const auto it = std::find(choix_.begin(), choix_.end(), professeur_);
        CBChoixCombo->setCurrentIndex(it == choix_.end() ? -1 : int(it - choix_.begin()));
    }
    enRemplissage_ = false;
}

void TFicheAffSaisieCahier::RemplirCategories() {
    // This also runs in the middle of the entry's own fill, so the flag is put back to what it was
    // and not simply lowered.
    const bool avant = enRemplissage_;
    enRemplissage_ = true;
    CBCategorie->clear();
    // Index 0 is the blank line and stands for no category, so categories_ and the combo are
    // aligned from the first item.
    categories_.assign(1, 0);
    CBCategorie->addItem(QString());
    struct Collecte {
        std::vector<std::pair<std::string, uint32_t>> v;
    } c;
    ParcourirCategoriesCahierDeTexte(
        [](void* d) {
            static_cast<Collecte*>(d)->v.emplace_back(LireLibelleCategorieCahierDeTexte(),
                                                      NumeroCourant(UniteCategoriesCahierDeTexte()));
            return false;
        },
        &c);
    for (const auto& [libelle, numero] : c.v) {
        CBCategorie->addItem(vcl::AnsiToQString(libelle));
        categories_.push_back(numero);
    }
    const auto cahier = LireCahierSC(cahier_);
    const uint32_t categorie = cahier ? cahier->Categorie : 0;
    const auto it = std::find(categories_.begin(), categories_.end(), categorie);
    // No entry gives -1; an entry without a category, or with one that is not listed, gives the
    // blank line at 0. With categories 7 and 9 in the list, an entry of category 9 gives index 2.
    CBCategorie->setCurrentIndex(cahier ? int(it == categories_.end() ? 0 : it - categories_.begin()) : -1);
    enRemplissage_ = avant;
}

void TFicheAffSaisieCahier::CBChoixComboChange() {
    if (enRemplissage_) return;
    // The pending text belongs to the teacher or class still shown, so it is stored before either
    // changes.
    TerminerSaisie();
    const int i = CBChoixCombo->currentIndex();
    if (i < 0 || i >= int(choix_.size())) return;
    if (parClasse_) {
        classe_ = choix_[size_t(i)];
        // The choice of a connected teacher stays local to this screen; otherwise the shared
        // selection follows it, and so does the one for teachers below.
        if (!EnseignantConnecteSC()) SelectionRessources[kVueRessourceClasses].Remplacer(classe_);
    } else {
        professeur_ = choix_[size_t(i)];
        if (!EnseignantConnecteSC()) SelectionRessources[kVueRessourceProfesseurs].Remplacer(professeur_);
    }
    Actualiser(false);
}

void TFicheAffSaisieCahier::ChoisirSemaine() {
    // Entries are looked up and created with semaine_, so the pending text has to be stored before
    // the week changes.
    TerminerSaisie();
    if (const TCustomDomaine* d = ObjetDomaine->LireDomaine(1)) semaine_ = std::max(1, TMethodesDomaine::PremiereSemaine(d->Domaine));
    // The courses retained by both views are dropped together, since either would otherwise come
    // back in the new week through Actualiser.
    etatCahierSC.CoursSelectionneCahier = etatCahierSC.CoursAfficheParProfesseur = etatCahierSC.CoursAfficheParClasse = 0;
    PlacerDateSurSemaine();
    if (GrilleVyxProf) {
        if (parClasse_) AfficherSemaineGrilleClasse(*GrilleVyxProf, semaine_, 0);
        else AfficherSemaineGrille(*GrilleVyxProf, semaine_, 0);
    }
    Actualiser(false);
}

void TFicheAffSaisieCahier::ChoisirDate(double date) {
    TerminerSaisie();
    date = std::floor(date);
    // A refused date changes nothing but the picker, which goes back. The test comes after
    // TerminerSaisie, so the typed text is stored even then.
    if (!AdministrationEcrans.EstJourOuvreAnnee(false, date)) {
        // refused: back to the occurrence's date
        MontrerDate(dateSeance_);
        return;
    }
    dateSeance_ = date;
    MontrerDate(date);
    etatCahierSC.DateAfficheeCahier = date;
    etatCahierSC.CoursSelectionneCahier = 0;
    // Works from dateSeance_, and the grid calls below use the semaine_ it sets, so it has to
    // stand between the two.
    PlacerSemaineSurDate();
    if (GrilleVyxProf) {
        if (parClasse_) AfficherSemaineGrilleClasse(*GrilleVyxProf, semaine_, date);
        else AfficherSemaineGrille(*GrilleVyxProf, semaine_, date);
    }
    Actualiser(false);
}

// SetDate fires dateChanged when the date differs. The flag keeps that from being taken for a
// user's choice, which would lead back into ChoisirDate.
void TFicheAffSaisieCahier::MontrerDate(double date) {
    reglageDate_ = true;
    SaisieDate->SetDate(date);
    reglageDate_ = false;
}

void TFicheAffSaisieCahier::PlacerDateSurSemaine() {
    // The first day of the week: week 1 is the grid's origin itself and week 3 is the origin plus
    // 14 days.
    double jour = OrigineGrille() + 7.0 * (semaine_ - 1);
    const double aujourdhui = std::floor(double(Maintenant()));
    if (aujourdhui >= jour && aujourdhui < jour + 8 && AdministrationEcrans.EstJourOuvreAnnee(false, aujourdhui)) jour = aujourdhui;
    if (jour == SaisieDate->Date() && jour == dateSeance_) return;
    const double premier = PremierJourAnneeSaisie(), dernier = DernierJourAnneeSaisie();
    // The grid's first week can begin before the year does. With an origin of 45000 and a first
    // day of 45001, week 1 gives 45000, which is outside the year and becomes 45001.
    dateSeance_ = premier > 0 && (jour < premier || jour > dernier) ? premier : jour;
    MontrerDate(dateSeance_);
    etatCahierSC.DateAfficheeCahier = dateSeance_;
}

void TFicheAffSaisieCahier::PlacerSemaineSurDate() {
    const int32_t s = SemaineCahierDeLaDate(dateSeance_);
    // The week chooser is left alone when it already has a domain and the week has not changed.
    if (s == semaine_ && ObjetDomaine->LireDomaine(1)) return;
    semaine_ = s;
    PreparerChoixSemainesAnnee(*ObjetDomaine, meUneSeuleSemaine, SemaineUniqueSC(semaine_));
}

void TFicheAffSaisieCahier::PrendreCoursGrille(uint32_t cours) {
    // The former choice is noted before it is overwritten: clicking the same course again must
    // neither refill the panel nor clear the selection in the work list.
    const uint32_t avant = etatCahierSC.CoursSelectionneCahier;
    etatCahierSC.CoursSelectionneCahier = cours;
    // Written in both places because the selection drives the display, while the retained course
    // is what Actualiser restores the selection from.
    SaisieCahierInterne::CoursRetenu(*this) = cours;
    if (cours == avant) return;
    if (cours) {
        dateSeance_ = DateCoursEnSemaineSC(cours, semaine_);
        etatCahierSC.DateAfficheeCahier = dateSeance_;
        MontrerDate(dateSeance_);
        // In the class view the teacher is not chosen but follows the course, as the search for
        // neighbouring sessions and the attachment dialogue both need one.
        if (parClasse_) professeur_ = LirePremierProfesseurCours(cours);
    }
    d_->Travaux->ViderSelection();
    ActualiserApresChoix();
}

// ---- refresh

void TFicheAffSaisieCahier::Actualiser(bool reconstruireGrille) {
    // A refresh asked for once SurDetacher has lowered the flag is ignored.
    if (!etatCahierSC.SaisieCahierAffichee) return;
    enRemplissage_ = true;
    if (GrilleVyxProf && reconstruireGrille) {
        GrilleVyxProf->Redimensionner(0);
        GrilleVyxProf->MettreAJourTitres();
    }
    // A reference to the shared value: clearing it below makes later refreshes forget the course
    // too.
    uint32_t& retenu = SaisieCahierInterne::CoursRetenu(*this);
    if (parClasse_) {
        if (GrilleVyxProf) AfficherClasseGrille(*GrilleVyxProf, classe_);
        // A retained course survives a change of class only if it concerns the new class.
        // Otherwise it is dropped and the session date returns to the date last shown.
        if (retenu && CoursConcerneClasse(retenu, classe_)) {
            professeur_ = LirePremierProfesseurCours(retenu);
        } else {
            retenu = 0;
            if (etatCahierSC.DateAfficheeCahier) dateSeance_ = etatCahierSC.DateAfficheeCahier;
        }
        EtatGrilles().CoursChoisi = retenu;
        etatCahierSC.CoursSelectionneCahier = retenu;
        if (retenu) SelectionnerCoursGrille(retenu);
    } else {
        if (GrilleVyxProf) AfficherProfesseurGrille(*GrilleVyxProf, professeur_);
        // The same rule for the teacher view: a course this teacher does not give is dropped, and
        // an empty selection stays empty.
        if (retenu && !EstProfesseurDuCoursDonne(professeur_, retenu)) {
            retenu = 0;
            if (etatCahierSC.DateAfficheeCahier) dateSeance_ = etatCahierSC.DateAfficheeCahier;
        }
        EtatGrilles().CoursChoisiProfesseur = retenu;
        etatCahierSC.CoursSelectionneCahier = retenu;
    }
    enRemplissage_ = false;
    ActualiserApresChoix();
}

// The common path by which the panel catches up with the selection, the week and the base. It
// overwrites the fields with what is stored, so a caller about to change the session stores the
// typed text first.
void TFicheAffSaisieCahier::ActualiserApresChoix() {
    enRemplissage_ = true;
    ActualiserTitreCahier();
    // Reset first, so a session without an entry does not keep the number of the former one.
    // CahierDeTexteExiste leaves the table on the record it finds, and its number is then taken.
    cahier_ = 0;
    if (etatCahierSC.CoursSelectionneCahier && UniteCahiersDeTexte().Table() &&
        CahierDeTexteExiste(etatCahierSC.CoursSelectionneCahier, SemaineUniqueSC(semaine_)))
        cahier_ = CahierDeTexteNumeroCourant();
    std::string titre = " ";
    if (!EnseignantConnecteSC()) titre += CleSaisie("EcnAffSaisieCahierTitreFicheSPR");
    else if (!parClasse_) titre += CleSaisie("EcnAffSaisieCahierTitreFicheProf");
    else titre += CleSaisie("EcnAffSaisieCahierTitreConsultFicheProf");
    LAbelTitreAffichage->SetCaption(titre + "  ");
    enRemplissage_ = false;
    // Has to come before ActualiserAccesSaisieCahier, which enables the two navigation buttons
    // from the dates computed here.
    ActualiserNavigationCours();
    ActualiserAccesSaisieCahier();
    ActualiserBoutonTravailDonne(BtnInfosDiverses, etatCahierSC.CoursSelectionneCahier, parClasse_ ? 0 : professeur_, dateSeance_);
    ActualiserAffichageCahierDeTexteDuCoursSelectionne();
    if (GrilleVyxProf) GrilleVyxProf->RafraichirGrille();
}

void TFicheAffSaisieCahier::ActualiserTitreCahier() {
    const auto c = LireCoursSaisie(etatCahierSC.CoursSelectionneCahier);
    if (!c) {
        PanelTitreCahier->SetCaption(" " + CleSaisie("EcnAffSaisieCahierSelectionnerCours"));
        PanelTitreCahier->Font().SetColor(vcl::clRed);
        // the caption is its own hint: no longer the occurrence left
        PanelTitreCahier->SetHint(PanelTitreCahier->Caption());
        return;
    }
    std::string t = "  " + FormaterDateHeure("dddd d mmmm yyyy", dateSeance_) + " - " + NomClasseOuGroupeSC(*c) + " - " + LireLibelleMatiere(c->Matiere);
    // The class view is not tied to one teacher, so the names of all the course's teachers are
    // added, joined by dashes.
    if (parClasse_) {
        std::string noms;
        for (uint32_t p : ListerProfesseursDuCours(etatCahierSC.CoursSelectionneCahier)) noms += (noms.empty() ? "" : " - ") + NomProfesseurSC(p);
        t += " - " + noms;
    }
    PanelTitreCahier->SetCaption(t);
    PanelTitreCahier->Font().SetColor(vcl::clBlack);
    PanelTitreCahier->SetHint(t);
}

void TFicheAffSaisieCahier::ActualiserNavigationCours() {
    BtnPrecedent->SetEnabled(true);
    BtnSuivant->SetEnabled(true);
    const auto c = LireCoursSaisie(etatCahierSC.CoursSelectionneCahier);
    if (!c) {
        // Without a course both targets go to 0, and AllerASeance ignores a date of 0.
        // ActualiserAccesSaisieCahier then disables the buttons enabled just above.
        coursSuivant_ = coursPrecedent_ = 0;
        dateSuivante_ = datePrecedente_ = 0;
        BtnPrecedent->SetHint("");
        BtnSuivant->SetHint("");
        return;
    }
    const std::string prefixe = (parClasse_ ? LireLibelleMatiere(c->Matiere) : NomClasseOuGroupeSC(*c)) + " : ";
    // Picks between two wordings of the hint and matters in the class view only, where prefixe
    // starts with the subject. "Anglais : " begins with A and takes the Voyelle key, while
    // "Physique : " takes the plain one.
    const bool voyelle = !prefixe.empty() && std::string("AEIOUY").find(char(std::toupper(uint8_t(prefixe[0])))) != std::string::npos;
    const TypeDomaineHebdomadaire s = SemaineUniqueSC(semaine_);
    const uint32_t cours = etatCahierSC.CoursSelectionneCahier;
    // A result of 0 means there is no later session. coursSuivant_ receives the course of the
    // session found, which need not be the current one, and BtnSuivantClick goes there.
    dateSuivante_ = tvl::DateSeanceSuivante(s, cours, professeur_, coursSuivant_, true);
    if (dateSuivante_ == 0) {
        coursSuivant_ = 0;
        BtnSuivant->SetEnabled(false);
        BtnSuivant->SetHint(CleSaisie("EcnAffSaisieCahierPlusDeCoursSuivant"));
    } else {
        const std::string debut = parClasse_ ? CleSaisie(voyelle ? "EcnAffSaisieCahierProchainCoursVoyelle" : "EcnAffSaisieCahierProchainCours")
                                             : CleSaisie("EcnAffSaisieCahierCoursSuivantDe");
        BtnSuivant->SetHint(debut + " " + prefixe + CleSaisie("TvlConstLe") + " " + DateEnTexteCourt(dateSuivante_));
    }
    datePrecedente_ = tvl::DateSeancePrecedente(s, cours, professeur_, coursPrecedent_, true);
    if (datePrecedente_ == 0) {
        coursPrecedent_ = 0;
        BtnPrecedent->SetEnabled(false);
        BtnPrecedent->SetHint(CleSaisie("EcnAffSaisieCahierPlusDeCoursPrecedent"));
    } else {
        const std::string debut = parClasse_ ? CleSaisie(voyelle ? "EcnAffSaisieCahierDernierCoursVoyelle" : "EcnAffSaisieCahierDernierCours")
                                             : CleSaisie("EcnAffSaisieCahierCoursPrecedentDe");
        BtnPrecedent->SetHint(debut + " " + prefixe + CleSaisie("TvlConstLe") + " " + DateEnTexteCourt(datePrecedente_));
    }
}

bool TFicheAffSaisieCahier::SeanceEnLectureSeule() const {
    const uint32_t cours = etatCahierSC.CoursSelectionneCahier;
    // A cancelled or replaced session can be read but not changed. Without a course the answer is
    // false, so callers test the selection separately.
    return cours != 0 && EstSeanceAnnuleeOuRemplacee(cours, semaine_);
}

bool TFicheAffSaisieCahier::SaisieOuverte() const {
    // A connected teacher writes from the teacher view only; in the class view the fields stay
    // closed to them. The storing methods for title, content, category and attachments ask this
    // again and do not rely on the controls being disabled.
    const bool e = AdministrationEcrans.AutoriseSaisieCahierDeTexte() && (!EnseignantConnecteSC() || !parClasse_) &&
                   etatCahierSC.CoursSelectionneCahier != 0 && !SeanceEnLectureSeule();
    return e && ModeAcces != kAccesConsultation;
}

void TFicheAffSaisieCahier::ActualiserAccesSaisieCahier() {
    const bool cours = etatCahierSC.CoursSelectionneCahier != 0;
    const bool ouverte = SaisieOuverte();
    PanelDetailCDT->SetEnabled(cours && ouverte);
    BtnCategorieCDT->SetEnabled(cours && ouverte);
    BtnPrecedent->SetEnabled(cours && datePrecedente_ != 0);
    BtnSuivant->SetEnabled(cours && dateSuivante_ != 0);
    PanelPieceJointe->SetVisible(d_->Options.DocumentsAffiches);
    PanelSiteInternet->SetVisible(d_->Options.UrlAffichees);
    BtnPieceJointe->SetEnabled(cours && d_->Options.DocumentsPublies && ouverte);
    BtnSiteInternet->SetEnabled(cours && d_->Options.UrlPubliees && ouverte);
}

// ---- the entry

void TFicheAffSaisieCahier::ActualiserAffichageCahierDeTexteDuCoursSelectionne() {
    enRemplissage_ = true;
    EditTitre->SetEnabled(etatCahierSC.CoursSelectionneCahier != 0);
    // An entry made in advance for an attachment or for work, and left with nothing in it, is
    // deleted at the next display. cahier_ goes to 0 before the read below, so the panel then
    // shows an unwritten session.
    if (cahier_ && AllerAuCahierSC(cahier_) && CahierDeTexteEstVide()) {
        SupprimerCahierDeTexte();
        cahier_ = 0;
        if (GrilleVyxProf) GrilleVyxProf->RafraichirGrille();
    }
    const auto cahier = LireCahierSC(cahier_);
    if (cahier) {
        EditTitre->SetText(cahier->Titre.Texte());
        MemoContenu->SetText(TexteContenuSC(cahier->Contenu));
        // The two label lists below are read from this table, so it must be rebuilt for the new
        // entry first.
        ConstruirePiecesJointesSC(cahier_);
        ListePieceJointe->SetCaption(LireDocumentsCahier());
        ListePieceJointe->SetHint(ListePieceJointe->Caption());
        ListeSiteInternet->SetCaption(LireSitesCahier());
        ListeSiteInternet->SetHint(ListeSiteInternet->Caption());
    } else {
        EditTitre->SetText("");
        MemoContenu->SetText("");
        ConstruirePiecesJointesSC(0);
        ListePieceJointe->SetCaption("");
        ListeSiteInternet->SetCaption("");
    }
    RemplirCategories();
    // Cleared at the end of the fill: the fields now match the base and nothing is pending.
    d_->TitreModifie = d_->ContenuModifie = false;
    enRemplissage_ = false;
    ActualiserPublicationCahier();
    // The work list receives the session as a value, so it has to be handed a new one after each
    // change of course, week, entry or rights.
    SeanceAfficheeCahier seance;
    seance.Cahier = cahier_;
    seance.Cours = etatCahierSC.CoursSelectionneCahier;
    seance.Semaine = SemaineUniqueSC(semaine_);
    seance.Date = dateSeance_;
    seance.Professeur = professeur_;
    seance.ParClasse = parClasse_;
    seance.Consultation = !SaisieOuverte();
    seance.SaisieAutorisee = AdministrationEcrans.AutoriseSaisieCahierDeTexte();
    d_->Travaux->ActualiserAffichageListeTravauxAFaireDuCahierDeTexte(seance);
    Disposer();
}

void TFicheAffSaisieCahier::ActualiserPublicationCahier() {
    enRemplissage_ = true;
    const auto cahier = LireCahierSC(cahier_);
    if (!cahier) {
        CBPublie->SetChecked(false);
        CBPublie->SetEnabled(false);
    } else {
        bool publie = false;
        {
            // The inner braces limit the guard: the record moves to read the flag and is back in
            // place before the rest of the method runs.
            TPositionSauvee garde(UniteCahiersDeTexte().Table());
            publie = AllerAuCahierSC(cahier_) && CahierDeTexteEstPublie();
        }
        CBPublie->SetChecked(publie);
        double fin = 0;
        // The box stays open until the lesson's last slot ends: a course at place 10 with a length
        // of 2 ends with place 10 + 2 - 1 = 11. Without a course or a length, fin stays 0, which
        // is long past and disables the box.
        if (const auto c = LireCoursSaisie(etatCahierSC.CoursSelectionneCahier); c && c->Duree)
            fin = ConvertirPlaceEnDateHeure(ConvertirPlaceSemaineEnPlace(int32_t(c->Place + c->Duree - 1), semaine_), true);
        const bool active = AccesEnModification() && AdministrationEcrans.AutoriseSaisieCahierDeTexte() &&
                            (!parClasse_ || !EnseignantConnecteSC()) && etatCahierSC.CoursSelectionneCahier != 0 && fin >= double(Maintenant()) &&
                            !SeanceEnLectureSeule();
        CBPublie->SetEnabled(active);
    }
    LabelPublication->SetVisible(CBPublie->Enabled());
    BtnPublie->setIcon(BtnPublie->style()->standardIcon(CBPublie->Checked() ? QStyle::SP_DialogYesButton : QStyle::SP_DialogNoButton));
    enRemplissage_ = false;
    if (GrilleVyxProf) GrilleVyxProf->RafraichirGrille();
}

bool TFicheAffSaisieCahier::CreerCahierAffiche(const std::string& titre) {
    // Answers true when an entry is already shown, so callers can use it to make sure there is
    // one. Without a course there is nothing to create and the answer is false.
    if (cahier_ || !etatCahierSC.CoursSelectionneCahier) return cahier_ != 0;
    if (!CreerCahierDeTexte(titre, etatCahierSC.CoursSelectionneCahier, SemaineUniqueSC(semaine_))) return false;
    // The creation leaves the new entry as the current record, so its number can be taken
    // directly.
    cahier_ = CahierDeTexteNumeroCourant();
    if (GrilleVyxProf) GrilleVyxProf->RafraichirGrille();
    return true;
}

bool TFicheAffSaisieCahier::TerminerSaisie() {
    // Text set by the program is not typing. The second flag stops re-entry: storing refreshes the
    // form, which can move the focus and call this again through editingFinished or the filter on
    // the memo.
    if (enRemplissage_ || enTerminaison_) return false;
    enTerminaison_ = true;
    bool fait = false;
    if (d_->TitreModifie) {
        // Lowered before the call, so a title that is refused is not offered again each time this
        // method runs.
        d_->TitreModifie = false;
        ValiderTitre(EditTitre->Text());
        fait = true;
    }
    if (d_->ContenuModifie) {
        d_->ContenuModifie = false;
        ValiderContenu(MemoContenu->Text());
        fait = true;
    }
    enTerminaison_ = false;
    // True says that something was handed over for storing, not that it was accepted.
    return fait;
}

void TFicheAffSaisieCahier::ValiderTitre(const std::string& texte) {
    if (!SaisieOuverte()) return;
    if (cahier_) {
        // An existing entry takes the title as typed, even when empty; only the title of a new
        // entry is trimmed.
        if (!AllerAuCahierSC(cahier_) || !ModifierTitreCahierDeTexte(texte)) return;
    } else {
        const std::string t = TrimSC(texte);
        // Blanks alone do not create an entry. The display is then refilled, so the field shows
        // the stored state and not what was typed.
        if (t.empty() || !CreerCahierAffiche(t)) {
            ActualiserAffichageCahierDeTexteDuCoursSelectionne();
            return;
        }
    }
    ActualiserApresChoix();
}

void TFicheAffSaisieCahier::ValiderContenu(const std::string& texte) {
    if (!SaisieOuverte()) return;
    const std::string t = TrimSC(texte);
    if (!cahier_) {
        // Blank content creates no entry either, whereas emptying the content of an existing entry
        // is stored.
        if (t.empty() || !CreerCahierAffiche("")) {
            ActualiserAffichageCahierDeTexteDuCoursSelectionne();
            return;
        }
    }
    const auto cahier = LireCahierSC(cahier_);
    if (!cahier) return;
    // The entry holds only the number of the text's first record. It needs writing just when that
    // number changes, as when a first content replaces 0; a longer or shorter text under the same
    // number leaves the entry untouched.
    const uint32_t premier = EnregistrerTexteChaine(cahier->Contenu, t);
    if (premier != cahier->Contenu && AllerAuCahierSC(cahier_)) ModifierContenuCahierDeTexte(premier);
    ActualiserApresChoix();
}

void TFicheAffSaisieCahier::CBCategorieChange() {
    if (enRemplissage_ || enCategorie_) return;
    TerminerSaisie();
    enCategorie_ = true;
    const int i = CBCategorie->currentIndex();
    // Index 0 is the blank line and a negative index means no choice; both give category 0.
    const uint32_t categorie = i > 0 && i < int(categories_.size()) ? categories_[size_t(i)] : 0;
    bool change = false;
    if (SaisieOuverte()) {
        if (!cahier_) {
            // Choosing the blank line on a session without an entry creates nothing.
            if (categorie && CreerCahierAffiche("") && AllerAuCahierSC(cahier_)) change = ModifierNatureCahierDeTexte(categorie);
        } else if (const auto c = LireCahierSC(cahier_); c && c->Categorie != categorie && AllerAuCahierSC(cahier_)) {
            change = ModifierNatureCahierDeTexte(categorie);
        }
    }
    enCategorie_ = false;
    // When nothing was stored, the combo is put back on the entry's real category.
    if (change) ActualiserApresChoix();
    else RemplirCategories();
}

void TFicheAffSaisieCahier::BtnCategorieCDTClick() {
    TerminerSaisie();
    uint32_t categorie = 0;
    if (SaisieOuverte() && ChoisirCategorieCahier()) {
        categorie = CategorieCahierChoisie();
        // CreerCahierAffiche also answers true for an existing entry, so this line serves both a
        // new entry and a change of category.
        if (CreerCahierAffiche("") && AllerAuCahierSC(cahier_)) ModifierNatureCahierDeTexte(categorie);
    }
    RemplirCategories();
    ActualiserApresChoix();
}

void TFicheAffSaisieCahier::OuvrirPiecesJointes(uint8_t nature) {
    TerminerSaisie();
    // Documents are linked to an entry, so one is made if the session has none. If the dialogue
    // adds nothing to it, the refresh below finds it empty and deletes it.
    if (!SaisieOuverte() || !CreerCahierAffiche("")) return;
    // Nature 0 opens the dialogue on files and another value on links. The 0 passed after the
    // entry matches the one given to CreerRelationDocumentJointTAF: the document hangs on the
    // entry and not on a piece of work.
    OuvrirDocumentsJoints(cahier_, 0, professeur_, d_->Options.TailleMaxDocument,
                          nature == 0 ? kSelectionDocumentsFichiers : kSelectionDocumentsLiens, dateSeance_);
    ActualiserApresChoix();
}

void TFicheAffSaisieCahier::BtnPieceJointeClick() { OuvrirPiecesJointes(0); }
void TFicheAffSaisieCahier::BtnSiteInternetClick() { OuvrirPiecesJointes(1); }

void TFicheAffSaisieCahier::CBPublieClick() {
    if (enRemplissage_) return;
    TerminerSaisie();
    if (cahier_ && AllerAuCahierSC(cahier_)) ModifierPublicationCahierDeTexte(CBPublie->Checked());
    ActualiserApresChoix();
}

// The course and date are taken by value on purpose: storing the typed text refreshes the form and
// recomputes coursSuivant_ and dateSuivante_, which the buttons pass in.
void TFicheAffSaisieCahier::AllerASeance(uint32_t cours, double date) {
    TerminerSaisie();
    // There is no session on that side, so the choice stays as it is.
    if (date == 0) return;
    etatCahierSC.CoursSelectionneCahier = cours;
    // Without this the call to Actualiser at the end would replace the selection with the course
    // retained before.
    SaisieCahierInterne::CoursRetenu(*this) = cours;
    dateSeance_ = std::floor(date);
    MontrerDate(dateSeance_);
    etatCahierSC.DateAfficheeCahier = dateSeance_;
    PlacerSemaineSurDate();
    if (GrilleVyxProf) {
        // the day reached is the grid's selected column
        bool ouvre = false;
        const int32_t jour = ConvertirDecalageEnJourOuvre(CalculerDecalageJourDate(dateSeance_), ouvre);
        if (ouvre) GrilleVyxProf->SelectionnerColonne(jour - (GrilleVyxProf->PremierJour() - 1) + 1);
        if (parClasse_) AfficherSemaineGrilleClasse(*GrilleVyxProf, semaine_, 0);
        else AfficherSemaineGrille(*GrilleVyxProf, semaine_, 0);
    }
    Actualiser(false);
}

// Only the list's table is released; the list object stays with the form.
void TFicheAffSaisieCahier::LibererTravaux() {
    if (d_->Travaux) d_->Travaux->LibererTableTravauxCahier();
}

TListeTAFSaisieCahier* TFicheAffSaisieCahier::ListeTravaux() const { return d_->Travaux.get(); }

void TFicheAffSaisieCahier::BtnPrecedentClick() { AllerASeance(coursPrecedent_, datePrecedente_); }
void TFicheAffSaisieCahier::BtnSuivantClick() { AllerASeance(coursSuivant_, dateSuivante_); }

// Pure layout, run again at each display, resize or request from outside. The std::max calls keep
// sizes from becoming negative or unusable in a small host.
void TFicheAffSaisieCahier::Disposer() {
    // Without a main window layout the width class is taken as 4, the middle case below.
    const int classe = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4;
    if (QWidget* hote = ecranSaisieCahier.Hote(); hote && etatCahierSC.SaisieCahierAffichee) {
        PanelFond->SetBounds(0, 0, hote->width(), hote->height());
        // the grid and the work list grow with the main window's width class, and past the fourth
        // with the room the host gives
        const bool petit = classe <= 3, moyen = classe == 4;
        // In class 5 a host 1500 wide gives the grid 650, while one of 1300 gives 500, the same as
        // class 4. The work list's height follows the same pattern, with 700 as its limit.
        PanelGrilleEtNavigation->SetWidth(petit ? 400 : moyen || hote->width() <= 1380 ? 500 : 650);
        PanelListeTAF->SetHeight(petit ? 140 : moyen || hote->height() < 700 ? 250 : 400);
    }
    const int largeur = GroupBoxCDT->parentWidget() ? GroupBoxCDT->parentWidget()->width() : 500;
    const int hauteur = GroupBoxCDT->parentWidget() ? GroupBoxCDT->parentWidget()->height() : 300;
    GroupBoxCDT->setGeometry(0, 0, std::max(200, largeur), std::max(180, hauteur));
    const int w = GroupBoxCDT->width() - 12;
    // The title takes two thirds of the width and the category the rest. For w = 588 the title is
    // 388 wide, the category starts at 396, its combo is 166 wide and the button runs from 562 to
    // 586.
    const int titre = std::max(60, w * 2 / 3 - 4);
    LabelTitre->SetBounds(6, 18, titre, 16);
    EditTitre->SetBounds(6, 34, titre, 22);
    LabelCategorie->SetBounds(titre + 8, 18, w / 3 - 4, 16);
    CBCategorie->setGeometry(titre + 8, 34, std::max(40, w / 3 - 30), 22);
    BtnCategorieCDT->SetBounds(titre + 8 + std::max(40, w / 3 - 30), 34, 24, 22);
    LabelContenu->SetBounds(6, 60, w, 16);
    // Keeps 56 pixels at the bottom for the two attachment lines. With a height of 300, bas is
    // 244: the memo runs from 76 to 244 and the lines start at 246 and 272.
    const int bas = GroupBoxCDT->height() - 56;
    PanelMemo->SetBounds(6, 76, w, std::max(30, bas - 76));
    PanelPieceJointe->SetBounds(6, bas + 2, w, 24);
    PanelSiteInternet->SetBounds(6, bas + 28, w, 24);
    for (TVyxPanel* p : {PanelPieceJointe, PanelSiteInternet}) {
        vcl::TLabel* l = p == PanelPieceJointe ? LabelPieceJointe : LabelSiteInternet;
        vcl::TButton* b = p == PanelPieceJointe ? BtnPieceJointe : BtnSiteInternet;
        vcl::TLabel* liste = p == PanelPieceJointe ? ListePieceJointe : ListeSiteInternet;
        l->SetBounds(0, 4, 110, 18);
        b->SetBounds(112, 0, 24, 22);
        liste->SetBounds(140, 4, std::max(10, w - 142), 18);
    }
    d_->Travaux->DisposerColonnesTravaux(PanelListeTAF->Width(), classe);
    // The two buttons stand on either side of the middle, 20 pixels apart. A panel 400 wide puts
    // the first from 70 to 190 and the second from 210 to 330.
    const int milieu = PanelNavigation->Width() / 2;
    BtnPrecedent->SetBounds(std::max(0, milieu - 10 - 120), 3, 120, 24);
    BtnSuivant->SetBounds(milieu + 10, 3, 120, 24);
}

// ---- the module routines

namespace {

TEcranAncre<TFicheAffSaisieCahier> ConstruireEcranSaisieCahier() {
    using F = TFicheAffSaisieCahier;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelFond};
    e.SuivreTailleHote = true;
    // The view is fixed when the form is made, from the flag AfficherSaisieCahier sets beforehand.
    e.Creer = [] { return new F(etatCahierSC.SaisieParClasse); };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelFond->SetAlign(vcl::TAlign::alClient);
        f.PanelFond->Show();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.Actualiser(false); };
    // Stores the typed text while the form and the selection are still in place.
    e.SurRetirer = [](F& f) { f.TerminerSaisie(); };
    e.SurDetacher = [](F&) { etatCahierSC.SaisieCahierAffichee = false; };
    // Frees what the form holds outside its own controls. The grid has to go through the release
    // routine of its view; the destructor does the same if one is still there.
    e.SurRendre = [](F& f) {
        if (f.GrilleVyxProf) {
            if (f.ParClasse()) LibererGrilleSemaineClasse(f.GrilleVyxProf);
            else LibererGrilleSemaine(f.GrilleVyxProf);
        }
        LibererPiecesJointesSC();
        f.LibererTravaux();
    };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    e.SurActualiser = [](F& f, int32_t reconstruire) { f.Actualiser(reconstruire != 0); };
    return e;
}

bool EditionEnCoursSC() { return TesterChampSaisieActif(); }

// The copied entry made again on the shown occurrence: its title, category, whole content, its work
// (due as many lessons after as before) and the links of its documents; the published flag is not
// copied.
bool DupliquerCahierDeTexteSC(TFicheAffSaisieCahier& f, uint32_t copie) {
    // Read as a copy before anything is created, since the creation moves the table's current
    // record.
    const auto source = LireCahierSC(copie);
    if (!source) return false;
    const uint32_t cours = etatCahierSC.CoursSelectionneCahier;
    const TypeDomaineHebdomadaire semaines = SemaineUniqueSC(f.SemaineChoisie());
    if (!CreerCahierDeTexte(source->Titre.Texte(), cours, semaines)) return false;
    const uint32_t nouveau = CahierDeTexteNumeroCourant();
    if (source->Categorie) ModifierNatureCahierDeTexte(source->Categorie);
    if (source->Contenu) {
        // The text is written to a chain of its own. Reusing the source's first number would make
        // both entries point to the same text, and editing one would change the other.
        const uint32_t premier = CreerTexteChaine(TexteContenuSC(source->Contenu));
        if (premier && AllerAuCahierSC(nouveau)) ModifierContenuCahierDeTexte(premier);
    }
    CopierTravauxCahier(copie, nouveau);
    // The links are gathered before the first new one is created, so the walk does not run over a
    // table that is growing. The documents themselves are shared; only the links are new.
    CollecteLiensCahierSC liens;
    CahierDeTexteParcourirDocumentsDirects(copie, CollecterLienCahierSC, &liens);
    for (const auto& [document, lien] : liens.Liens) CreerRelationDocumentJointTAF(document, 0, nouveau);
    return true;
}

} // namespace

void AfficherSaisieCahier(QWidget* hote, bool parClasse) {
    if (ecranSaisieCahier.Affichee()) return;
    // Both fields must be set before Afficher: creating the form reads SaisieParClasse, and
    // Actualiser does nothing while SaisieCahierAffichee is false.
    etatCahierSC.SaisieCahierAffichee = true;
    etatCahierSC.SaisieParClasse = parClasse;
    ecranSaisieCahier.Afficher(hote);
}

void RetirerSaisieCahier() { ecranSaisieCahier.Retirer(); }

void ActualiserSaisieCahier(bool reconstruireGrille) { ecranSaisieCahier.Actualiser(reconstruireGrille ? 1 : 0); }

void DisposerSaisieCahier() {
    if (TFicheAffSaisieCahier* f = FicheSC()) f->Disposer();
}

TFicheAffSaisieCahier* FicheSaisieCahier() { return FicheSC(); }

// Reached through the PrendreCoursChoisi hook. The teacher view ignores it because its own mouse
// handler has already taken the course.
void SelectionnerCoursGrilleClasse() {
    TFicheAffSaisieCahier* f = FicheSC();
    if (!f || !f->ParClasse()) return;
    f->PrendreCoursGrille(EtatGrilles().CoursChoisi);
}

bool PeutCopierCahierDeTexte() {
    const TFicheAffSaisieCahier* f = FicheSC();
    return f && etatCahierSC.CoursSelectionneCahier && f->CahierAffiche();
}

namespace {

// Paste and delete change the entry: only with the right to write the notebook, outside
// consultation, on an occurrence that takes place; per class too, for a teacher's own courses.
bool CommandeEcritureOuverteSC(const TFicheAffSaisieCahier& f) {
    return AdministrationEcrans.AutoriseSaisieCahierDeTexte() && ModeAcces != kAccesConsultation && !f.SeanceEnLectureSeule() &&
           (!EnseignantConnecteSC() || ProfesseurConnecte == f.ProfesseurAffiche());
}

} // namespace

bool PeutCollerCahierDeTexte() {
    const TFicheAffSaisieCahier* f = FicheSC();
    // A copied number of 0 means nothing has been copied. Whether the copied entry still exists is
    // not tested here but in CollerCahierDeTexte, which can tell the user.
    if (!f || !etatCahierSC.CoursSelectionneCahier || etatCahierSC.DateAfficheeCahier == 0 || !etatCahierSC.CahierDeTexteCopie) return false;
    return CommandeEcritureOuverteSC(*f);
}

bool PeutSupprimerCahierDeTexte() {
    const TFicheAffSaisieCahier* f = FicheSC();
    if (!f || !etatCahierSC.CoursSelectionneCahier || !f->CahierAffiche()) return false;
    return CommandeEcritureOuverteSC(*f);
}

void CopierCahierDeTexte() {
    TFicheAffSaisieCahier* f = FicheSC();
    if (!f || EditionEnCoursSC()) return;
    f->TerminerSaisie();
    // Only the number is kept, so a paste takes the entry as it stands at that moment, later edits
    // included. Copying when no entry is shown puts 0 here, which disables the paste.
    etatCahierSC.CahierDeTexteCopie = f->CahierAffiche();
}

void CollerCahierDeTexte() {
    TFicheAffSaisieCahier* f = FicheSC();
    if (!f || EditionEnCoursSC()) return;
    f->TerminerSaisie();
    // Asked again after TerminerSaisie, since storing the text can create an entry or refresh the
    // selection.
    if (!PeutCollerCahierDeTexte()) return;
    // the copied entry is looked for before anything of the shown one goes
    const uint32_t copie = etatCahierSC.CahierDeTexteCopie;
    if (!LireCahierSC(copie)) {
        AfficherMessage(true, CleSaisie("EcnAffSaisieCahierCDTCopierExistePas"), "", gmInformation, mbOK);
        return;
    }
    // Pasting an entry onto itself would delete the source before it could be copied.
    if (copie == f->CahierAffiche()) return;
    if (f->CahierAffiche()) {
        if (AfficherMessage(true, CleSaisie("EcnAffSaisieCahierConfirmerCollerCahierSurExistant"), "", gmConfirmation, mbOui | mbNon) !=
            vcl::mrYes)
            return;
        if (AllerAuCahierSC(f->CahierAffiche())) SupprimerCahierDeTexte();
        f->OublierCahier();
    }
    DupliquerCahierDeTexteSC(*f, copie);
    f->ActualiserApresChoix();
}

void SupprimerCahierDeTexteAffiche() {
    TFicheAffSaisieCahier* f = FicheSC();
    if (!f || EditionEnCoursSC()) return;
    f->TerminerSaisie();
    if (!PeutSupprimerCahierDeTexte()) return;
    if (AfficherMessage(true, CleSaisie("EcnAffSaisieCahierConfirmerSuppression"), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return;
    // The record is located after the confirmation, so the deletion acts on the shown entry
    // whatever record was current in the meantime.
    if (AllerAuCahierSC(f->CahierAffiche())) SupprimerCahierDeTexte();
    f->OublierCahier();
    f->ActualiserApresChoix();
}

// Both lists read the table built for the last entry displayed, so ConstruirePiecesJointesSC must
// have run for the entry wanted. Without a table the text is empty.
std::string LireDocumentsCahier() { return LibellesPiecesJointesSC(kNatureDocumentFichier); }
std::string LireSitesCahier() { return LibellesPiecesJointesSC(kNatureDocumentLien); }

int32_t SemaineCahierDeLaDate(double date) {
    const double origine = OrigineGrille();
    // Without a date or a grid origin the first week is assumed.
    if (date <= 0 || origine <= 0) return 1;
    // With an origin of 45000, the date 45016 is 16 days on: 16 / 7 rounds down to 2, which gives
    // week 3. A date before the origin would give 0 or less and is raised to 1.
    return std::max(1, int32_t(std::floor((std::floor(date) - origine) / 7)) + 1);
}

void InitialiserSaisieCahier() {
    etatCahierSC = {};
    // The form is looked up at each call because it comes and goes with the screen; the answer is
    // null while it is not shown.
    CahierTextesEcrans.GrilleSaisie = [] {
        TFicheAffSaisieCahier* f = FicheSC();
        return f ? static_cast<TCustomGrilleZoom*>(f->GrilleVyxProf.get()) : nullptr;
    };
    CahierTextesEcrans.PrendreCoursChoisi = [](uint32_t) { SelectionnerCoursGrilleClasse(); };
    TRegistreCoquille& r = RegistreCoquille();
    struct CommandeCahier {
        const char* Id;
        const char* Libelle;
        bool (*Peut)();
        void (*Faire)();
    };
    static const CommandeCahier kCommandes[] = {
        {kCmdCopierCahierDeTexte, "FenCmdCopierCahierDeTexte", PeutCopierCahierDeTexte, CopierCahierDeTexte},
        {kCmdCollerCahierDeTexte, "FenCmdCollerCahierDeTexte", PeutCollerCahierDeTexte, CollerCahierDeTexte},
        {kCmdSupprimerCahierDeTexte, "FenCmdSupprimerCahierDeTexte", PeutSupprimerCahierDeTexte, SupprimerCahierDeTexteAffiche},
    };
    // The three commands take the orders 80, 81 and 82, so they stay together in the menu in the
    // order of the table above.
    int32_t ordre = 80;
    for (const CommandeCahier& k : kCommandes) {
        TCommandeCoquille c;
        c.Id = k.Id;
        c.Libelle = k.Libelle;
        c.Menu = "MenuEdition";
        c.Ordre = ordre++;
        c.Onglets = 1u << kOngletCahierSaisie;
        // The same function that greys out the menu item is called again by the paste and delete
        // actions, so the two cannot disagree.
        c.Active = k.Peut;
        r.AjouterCommande(c);
        // The responder counts only while the screen is displayed. The function pointer is copied
        // into the lambda, which therefore does not depend on the loop variable.
        r.AjouterRepondeur(k.Id, {"SaisieCahier", [] { return etatCahierSC.SaisieCahierAffichee && FicheSC() != nullptr; },
                                  [f = k.Faire](int32_t) { f(); }});
    }
}

void FinaliserSaisieCahier() {
    // The form goes first, since its callbacks still use the attachment table and the shared
    // state. Both are cleared after it.
    ecranSaisieCahier.Finaliser();
    LibererPiecesJointesSC();
    // The hooks receive functions that do nothing instead of being emptied, so a late caller can
    // still call them.
    CahierTextesEcrans.GrilleSaisie = [] { return static_cast<TCustomGrilleZoom*>(nullptr); };
    CahierTextesEcrans.PrendreCoursChoisi = [](uint32_t) {};
    etatCahierSC = {};
}

DemandeImpCdTSaisie DemandeImpCdTSaisieDeLEcran(bool parClasse) {
    const EtatSaisieCahier& e = EtatCahier();
    DemandeImpCdTSaisie d;
    d.ParClasse = parClasse;
    // In the class view both fields come from the same retained course. In the teacher view
    // Present is the course selected now and Cours the one retained.
    d.Present = parClasse ? e.CoursAfficheParClasse : e.CoursSelectionneCahier;
    d.Cours = parClasse ? e.CoursAfficheParClasse : e.CoursAfficheParProfesseur;
    d.Date = e.DateAfficheeCahier;
    // A date still at 0 gives week 1.
    d.Semaine = SemaineCahierDeLaDate(std::floor(d.Date));
    return d;
}

namespace {

// The notebook menu's entry pages.
constexpr int kPageSaisieParProf = 1, kPageSaisieParClasse = 2;

bool LancerImpCdTSaisie(bool parClasse, bool requeteSeule) {
    // Refused unless the form exists and the menu stands on the page of the view asked for.
    if (!FicheSaisieCahier() || PageCahierDeTexte() != (parClasse ? kPageSaisieParClasse : kPageSaisieParProf)) return false;
    // A bare query stops here: it learns that printing is possible and nothing is opened.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpCdTSaisie>(DemandeImpCdTSaisieDeLEcran(parClasse));
}

} // namespace

bool LancerImpCdTSaisieParProf(bool requeteSeule) { return LancerImpCdTSaisie(false, requeteSeule); }
bool LancerImpCdTSaisieParClasse(bool requeteSeule) { return LancerImpCdTSaisie(true, requeteSeule); }

} // namespace tvl
