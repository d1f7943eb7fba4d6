/*
 * Prints the appraisals of one period, service by service. Imprimer lays out the page, sizes the
 * columns and creates the row table. CalculerLignesAppreciationsReleve then walks the chosen
 * services, and ImprimerAppreciationsService turns each into rows through NouvelleLigne and
 * Ajouter. The report later reads the rows back by number and paints them by kind. The row count
 * nombre_ and LignesParPage drive the page breaks, so the layout must be computed before the first
 * row is built.
 */
#include "marks/impressions/EcnImpAppreciationReleve.h"

#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>
#include <cstring>
#include <functional>

#include "basefile/EnteteBase.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "foundation/ComparateursCles.h"
#include "foundation/LongSet.h"
#include "marks/impressions/EcnImpAppPiedBulletin.h"
#include "marks/impressions/ParcoursServicesImpression.h"
#include "marks/releves/EcnAppreciationReleve.h"
#include "marks/saisie/EcnLstService.h"
#include "objectdb/Traduction.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/Jauge.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/engine/VclQrBande.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/notes/ListeServices.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlAffAppreciationReleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"

namespace tvl {

namespace {

using namespace vcl;

// FormShow loads the panel's options under this key and FormClose saves them under it, so the two
// must keep using the same one.
constexpr const char* kOptionsEcnImpAppreciationReleve = "impAppreciationReleve";
constexpr uint8_t kTousBordsEcnImpAppreciationReleve = bcGauche | bcBas | bcDroite | bcHaut;
constexpr uint32_t kGrisCellule = 0x00E1E1E1; // RGB 225, 225, 225
// Colour constants hold blue in the high byte, then green, then red, so FF0000 is pure blue here
// and not red.
constexpr uint32_t kBleu = 0x00FF0000;

// The form now open, or null. The constructor sets it, the destructor clears it and
// FinaliserImpAppreciationReleve closes the form through it.
TFicheImpAppreciationReleve* OuverteEcnImpAppreciationReleve = nullptr;

// Keeps at most n bytes. A shorter text comes back unchanged, because substr stops at the end of
// the string. Callers pass the capacity of the row field they fill: 75, 10 or 255.
std::string CouperEcnImpAppreciationReleve(const std::string& s, size_t n) { return s.substr(0, n); }

// Reads a text from another table without disturbing its cursor: the position is saved, the cursor
// goes to the record, lire runs there, and the position comes back on return. No table, record 0
// or a record that can't be reached gives an empty text.
template <class F> std::string SurRecordTexte(TUniteTable& u, uint32_t record, F lire) {
    TTableStockage* t = u.Table();
    if (!t || record == 0) return "";
    TPositionSauvee garde(t);
    return StockageAllerAuRecord(t, record) ? lire() : std::string();
}

} // namespace

// The panel has to exist before RelierFicheImpression, which ties it and the report to this form's
// methods. The constructor shows nothing; it only prepares the form and, if need be, the refusal
// text in Erreur.
TFicheImpAppreciationReleve::TFicheImpAppreciationReleve(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpAppreciationReleve");
    SetCaption("Impression");
    QRVCLImprimante = CreerPanneauImpression(this, QRVCLReport1, {.Nom = "QRVCLImprimante", .Ressources = true});
    RelierFicheImpression<TFicheImpAppreciationReleve>(
        this, QRVCLImprimante, QRVCLReport1,
        {&TFicheImpAppreciationReleve::QRVCLImprimanteInitialiserLesParametres,
         &TFicheImpAppreciationReleve::QRVCLImprimanteClickButton,
         &TFicheImpAppreciationReleve::QRVCLReport1DefinirColonne,
         &TFicheImpAppreciationReleve::QRVCLReport1Lire, &TFicheImpAppreciationReleve::FormShow,
         &TFicheImpAppreciationReleve::FormClose});
    // FormCreate
    GenreRessource = FicheAppreciationReleve && FicheAppreciationReleve->ParGroupes ? kParcoursGroupes : kParcoursClasses;
    // The kind follows the appraisal sheet on screen, and is classes when there is no sheet. Only
    // the count of that kind matters: by groups with no group at all, Erreur is set even if
    // classes are active.
    if ((GenreRessource == kParcoursClasses && NombreClassesActives() == 0) ||
        (GenreRessource == kParcoursGroupes && GroupesCompter() == 0))
        Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpAppreciationReleve = this;
}

// Frees the row table if one is still held. The open-form pointer is cleared only when it names
// this form, so a form created later stays known.
TFicheImpAppreciationReleve::~TFicheImpAppreciationReleve() {
    if (lignes_) StockageLibererTable(lignes_);
    if (OuverteEcnImpAppreciationReleve == this) OuverteEcnImpAppreciationReleve = nullptr;
}

void TFicheImpAppreciationReleve::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante, 496, 450, TraduireCle("EcnImpAppreciationReleveTitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante, kOptionsEcnImpAppreciationReleve);
    // the three radios one under the other, wide enough for their captions
    TQRVCLImprimante* p = QRVCLImprimante;
    // The selection radio's top serves as the step. With a top of 20 and a height of 20 the radios
    // stand at 20, 40 and 60, and the group box gets twice its height or 4 * 20 + 20 = 100,
    // whichever is larger. The pointers are tested first because the panel may have been made
    // without these controls.
    if (p->RadioSelection && p->RadioExtraction && p->RadioTout) {
        const QRect s = p->RadioSelection->geometry();
        p->RadioSelection->setGeometry(s.left(), s.top(), 320, s.height());
        p->RadioExtraction->setGeometry(s.left(), 2 * s.top(), 320, s.height());
        p->RadioTout->setGeometry(s.left(), 3 * s.top(), 320, s.height());
        if (p->GroupeRessources) {
            const QRect g = p->GroupeRessources->geometry();
            p->GroupeRessources->setGeometry(g.left(), g.top(), g.width(), std::max(g.height() * 2, 4 * s.top() + s.height()));
        }
    }
    const bool groupes = GenreRessource == kParcoursGroupes;
    p->DefinirLibelleSelection(TraduireCle("EcnImpAppreciationReleveServicesSelectionnes"));
    p->DefinirLibelleExtraction(TraduireCle(groupes ? "EcnImpAppreciationReleveServicesGroupesSelectionnes"
                                                    : "EcnImpAppreciationReleveServicesClassesSelectionnees"));
    p->DefinirLibelleTout(TraduireCle(groupes ? "EcnImpAppreciationReleveServicesTousGroupes"
                                              : "EcnImpAppreciationReleveServicesToutesClasses"));
    // The count is taken from the service list on screen, and is 0 when that list isn't open. It
    // is read before ReconstruireListeServicesSelection runs at the end of this method.
    const int32_t selection =
        FicheListeServicesSelection ? FicheListeServicesSelection->ListeServicesSelection->NombreLignesSelectionnees() : 0;
    p->DefinirNombreSelection(selection, true);
    p->DefinirNombreExtraction(int32_t(ListeServices().Lignes.size()), true);
    p->DefinirNombreTout(int32_t(CompterServicesToutesRessources(GenreRessource)), true);
    ReconstruireListeServicesSelection();
}

void TFicheImpAppreciationReleve::FormClose() {
    SauverPanneauImpression(*QRVCLImprimante, kOptionsEcnImpAppreciationReleve);
}

void TFicheImpAppreciationReleve::QRVCLImprimanteInitialiserLesParametres() {
    QRVCLImprimante->SetEnteteAffichage(true);
    QRVCLImprimante->SetA_TitrePage(TraduireCle("EcnImpAppreciationReleveTitrePage"));
    QRVCLImprimante->SetPiedAffichage(false);
    QRVCLImprimante->SetA_PiedPage("");
}

void TFicheImpAppreciationReleve::QRVCLImprimanteClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// Clears the table's current record in place and hands it out for filling; the row counts only
// once Ajouter is called. Fields left alone therefore read as empty texts and a zero Etendue.
// Editable starts at 1 because the painter greys the appraisal cell when it is 0. The memset needs
// the record to stay plain data with no owning members.
TypeLigneAppreciationReleve& TFicheImpAppreciationReleve::NouvelleLigne() {
    TypeLigneAppreciationReleve& l = EnregistrementCourant<TypeLigneAppreciationReleve>(lignes_);
    std::memset(&l, 0, sizeof l);
    l.Genre = kLigneAppRelEleve;
    l.Editable = 1;
    return l;
}

// Appends the record filled since NouvelleLigne and numbers it from 1. Every row passes through
// here, which keeps nombre_, the table and LignesConstruites in step; a row added another way
// would shift all later page breaks.
void TFicheImpAppreciationReleve::Ajouter() {
    TypeLigneAppreciationReleve& l = EnregistrementCourant<TypeLigneAppreciationReleve>(lignes_);
    l.Numero = int32_t(++nombre_);
    StockageAjouterRecord(lignes_);
    LignesConstruites.push_back({l.Genre, l.Texte1.Texte(), l.Texte2.Texte(), l.Texte3.Texte(), l.Texte4.Texte(),
                                 l.Appreciation.Texte(), l.Editable != 0, l.Grise != 0, l.Etendue});
}

// Fills the page with blank rows. With 40 rows a page and 93 rows built, 93 % 40 is 13, so 27
// blanks bring the count to 120. At a page start Reste gives a full page, not 0, hence the early
// return: without it a whole blank page would be added. Reste is read once, before nombre_ starts
// to grow.
void TFicheImpAppreciationReleve::CompleterPage() {
    const PagesAppreciationReleve p{LignesParPage};
    if (p.DebutPage(nombre_)) return;
    for (uint32_t i = p.Reste(nombre_); i > 0; --i) {
        NouvelleLigne().Genre = kLigneAppRelVide;
        Ajouter();
    }
}

// The teacher comes from the header of tableau_, so the service's rows must have been built first.
// A header without a teacher gives an empty name. The continuation mark is added after the cut to
// 75 bytes.
std::string TFicheImpAppreciationReleve::TitreProfesseur(bool suite) const {
    std::string t = CouperEcnImpAppreciationReleve(SurRecordTexte(UniteProfesseurs(), tableau_.Entete.Professeur,
                                          [] { return FormaterNomPrenomProfesseurCourant(true, true); }),
                           75);
    if (suite) t += " " + TraduireCle("TvlRepImpressionSuite");
    return t;
}

// Builds the right-hand part of the title: class or group, subject, sub-subject if there is one,
// and period, joined by " - ". Class and group come from the record of service_, subject and
// sub-subject from the header of tableau_, so both must already describe the same service. A
// missing record leaves its name empty but keeps the label.
std::string TFicheImpAppreciationReleve::DetailsService() const {
    const Service s = LireEnregistrement<Service>(service_).value_or(Service{});
    std::string d;
    if (GenreRessource == kParcoursGroupes)
        d = TraduireCle("TvlConstGroupe") + " : " + SurRecordTexte(UniteGroupes(), s.Groupe, [] { return LireNomGroupeCourant(); });
    else
        d = TraduireCle("TvlConstClasse") + " : " + SurRecordTexte(UniteClasses(), s.Classe, [] {
                std::string n;
                LireNomClasseCourante(n);
                return n;
            });
    d += " - " + TraduireCle("TvlConstMatiere") + " : " +
         SurRecordTexte(UniteMatieres(), tableau_.Entete.Matiere, [] { return MatiereCourante().Libelle.Texte(); });
    if (tableau_.Entete.SousMatiere != 0)
        d += " - " + SurRecordTexte(UniteSousMatieres(), tableau_.Entete.SousMatiere,
                                    [] { return SousMatiereCourante().Libelle.Texte(); });
    std::string periode;
    RecupererNomPeriode(periode_, periode);
    d += " - " + TraduireCle("TvlConstPeriode") + " : " + periode;
    return d;
}

// Tells how many rows AjouterTitre will add for a continued title, so that a block's move can be
// decided beforehand: one or two for the texts, one blank, one for the headings. With headings
// that makes 3 or 4. The width test must stay the same as the one in AjouterTitre, or blocks would
// be moved on a wrong count.
uint32_t TFicheImpAppreciationReleve::LignesTitre(bool entetes) const {
    const TQRVCLReport& r = QRVCLReport1;
    const std::string texte = TitreProfesseur(true) + "  " + DetailsService();
    const int32_t largeur = pixels_[0] + pixels_[1] + pixels_[2] + pixels_[3] + pixels_[4];
    const bool uneLigne = largeur >= LargeurTexteImp(texte, r.Font.Name(), r.Font.Size(), true, r.ResolutionImprimante);
    return (uneLigne ? 1 : 2) + 1 + (entetes ? 1 : 0);
}

void TFicheImpAppreciationReleve::AjouterTitre(bool suite, bool entetes) {
    const TQRVCLReport& r = QRVCLReport1;
    const std::string titre = TitreProfesseur(suite);
    const std::string details = DetailsService();
    // The title is painted across all the columns, so their whole width counts. A class column of
    // width 0 adds nothing to the sum.
    const int32_t largeur = pixels_[0] + pixels_[1] + pixels_[2] + pixels_[3] + pixels_[4];
    const bool uneLigne =
        largeur >= LargeurTexteImp(titre + "  " + details, r.Font.Name(), r.Font.Size(), true, r.ResolutionImprimante);
    TypeLigneAppreciationReleve& l = NouvelleLigne();
    l.Genre = kLigneAppRelTitre;
    l.Texte1.Affecter(titre);
    // The painter writes Texte1 at the left and Appreciation at the right of one title row. They
    // share it only if both fit in bold with two spaces between them; otherwise the details go on
    // a second row whose left side is empty.
    if (uneLigne) l.Appreciation.Affecter(details);
    Ajouter();
    if (!uneLigne) {
        TypeLigneAppreciationReleve& d = NouvelleLigne();
        d.Genre = kLigneAppRelTitre;
        d.Appreciation.Affecter(details);
        Ajouter();
    }
    NouvelleLigne().Genre = kLigneAppRelVide;
    Ajouter();
    if (entetes) {
        TypeLigneAppreciationReleve& e = NouvelleLigne();
        e.Genre = kLigneAppRelEntete;
        e.Texte1.Affecter(TraduireCle("EcnAffAppreciationReleveEleve"));
        e.Texte2.Affecter(TraduireCle("TvlConstClasse"));
        // Texte3 and Texte4 hold 10 bytes, so the translated headings are cut to that length.
        e.Texte3.Affecter(CouperEcnImpAppreciationReleve(TraduireCle("EcnAffAppreciationReleveNbDevoirs"), 10));
        e.Texte4.Affecter(CouperEcnImpAppreciationReleve(TraduireCle("EcnAffAppreciationReleveMoyenneEleve"), 10));
        e.Appreciation.Affecter(TraduireCle("EcnAffApprecationReleveTitreAppreciation"));
        Ajouter();
    }
}

void TFicheImpAppreciationReleve::ImprimerAppreciationsService(uint32_t service) {
    // Set before anything else, because DetailsService reads the class or group through service_
    // when the titles are written.
    service_ = service;
    const bool sousService = LireEnregistrement<Service>(service).value_or(Service{}).Principal == 0;
    // the printout wraps the whole text itself: its rows hold the whole text
    ConstruireLignesAppreciationReleve(tableau_, ContexteCalculAffiche(), service_, periode_, true,
                                       GenreRessource == kParcoursGroupes);
    const std::vector<LigneAppreciationReleve>& rangs = tableau_.Lignes;
    // A service without rows leaves no trace, neither a title nor a page, because the return comes
    // before the first AjouterTitre.
    if (rangs.empty()) return;
    const PagesAppreciationReleve p{LignesParPage};
    const TQRVCLReport& r = QRVCLReport1;
    const std::string police = r.Font.Name();
    const int32_t taille = r.Font.Size(), resolution = r.ResolutionImprimante;
    // The width of an "i" is the margin kept on each side of a wrapped text: a 900-pixel column
    // with an "i" of 12 wraps at 876.
    const int32_t i = LargeurTexteImp("i", police, taille, false, resolution);
    AjouterTitre(false, true);
    for (size_t k = 0; k < rangs.size(); ++k) {
        // The rows so far end exactly at a page end, so the next pupil would open a page without a
        // heading; a continued title goes first.
        if (p.DebutPage(nombre_)) AjouterTitre(true, true);
        // Puts tableau_ on row k. The Lire calls below read that row, so this has to come before
        // them.
        AllerLigneAppreciationReleve(tableau_, int32_t(k));
        CompterLignesAppreciationReleve(tableau_, 1, periode_);
        const LigneAppreciationReleve& x = rangs[k];
        const std::string appreciation = LireAppreciationReleve(tableau_);
        std::string premiere;
        bool grise = false;
        // Decides what the first column shows. When the service's Principal is 0, each row carries
        // the pupil's name on white. Otherwise the rows with EstServicePrincipal carry the pupil's
        // name on grey, and the others carry the sub-subject on white.
        if (!sousService && !x.EstServicePrincipal) {
            premiere = LireSousMatiereAppreciationReleve(tableau_);
        } else {
            premiere = LireNomEleveAppreciationReleve(tableau_);
            grise = !sousService;
        }
        const std::vector<std::string> lignesNom = CouperLignesImp(premiere, police, taille, true, resolution, pixels_[0] - 2 * i);
        const std::vector<std::string> lignesTexte =
            CouperLignesImp(appreciation, police, taille, false, resolution, pixels_[4] - 2 * i);
        // The block is as tall as its longer text: a one-line name beside a four-line appraisal
        // takes 4 rows. The minimum of 1 keeps a row for a pupil with no appraisal.
        const uint32_t n = uint32_t(std::max<size_t>(1, std::max(lignesNom.size(), lignesTexte.size())));
        // With 40 rows a page, 35 used and a 3-row title, a block of 7 doesn't fit in the 5 left
        // but does under a fresh title (7 + 3), so the page is filled and the block moves. A block
        // of 38 would need 41 rows and starts where it is.
        if (p.Deplacer(nombre_, n, LignesTitre(true))) {
            CompleterPage();
            AjouterTitre(true, true);
        }
        const std::string classe = LireNomClasseAppreciationReleve(tableau_);
        const std::string notes = LireNotesAppreciationReleve(tableau_);
        const std::string moyenne = LireMoyenneAppreciationReleve(tableau_);
        for (uint32_t j = 0; j < n; ++j) {
            TypeLigneAppreciationReleve& l = NouvelleLigne();
            l.Genre = kLigneAppRelEleve;
            if (j < lignesNom.size()) l.Texte1.Affecter(CouperEcnImpAppreciationReleve(lignesNom[j], 75));
            if (j < lignesTexte.size()) l.Appreciation.Affecter(CouperEcnImpAppreciationReleve(lignesTexte[j], 255));
            l.Editable = x.Modifiable;
            l.Grise = grise ? 1 : 0;
            // Class, tests and average stand once, on the block's first row. Etendue is set there
            // too, and tells the painter to draw the background and frame of all n rows from this
            // one.
            if (j == 0) {
                l.Texte2.Affecter(CouperEcnImpAppreciationReleve(classe, 75));
                l.Texte3.Affecter(CouperEcnImpAppreciationReleve(notes, 10));
                l.Texte4.Affecter(CouperEcnImpAppreciationReleve(moyenne, 10));
                l.Etendue = int32_t(n);
            }
            Ajouter();
        }
    }
    // the averages never alone at a page top: a title above them
    if (p.Reste(nombre_) < 2) CompleterPage();
    // The averages need two rows, their own and the blank one after it. With 39 of 40 used, the
    // page has just been filled and a title without column headings opens the next one. With 38
    // used, both rows fit and no title is added.
    if (p.DebutPage(nombre_)) AjouterTitre(true, false);
    TypeLigneAppreciationReleve& m = NouvelleLigne();
    m.Genre = kLigneAppRelMoyennes;
    m.Texte1.Affecter(LireMoyenneGeneraleAppreciationReleve(tableau_));
    m.Texte3.Affecter(LireMoyenneBasseAppreciationReleve(tableau_));
    m.Texte4.Affecter(LireMoyenneHauteAppreciationReleve(tableau_));
    Ajouter();
    NouvelleLigne().Genre = kLigneAppRelVide;
    Ajouter();
    // Ends the service's last page so that the next service starts on a new one. It adds nothing
    // when the blank row already closed the page.
    CompleterPage();
}

void TFicheImpAppreciationReleve::CalculerLignesAppreciationsReleve() {
    // The waiting window and its parts may be absent, in which case the rows are built without
    // showing progress.
    if (PatienterImp && PatienterImp->Jauge) {
        TJauge* j = PatienterImp->Jauge;
        j->SetDepart(0);
        j->SetProgress(0);
        j->SetCouleurGauche(kBleu);
        if (PatienterImp->LabelGeneration) PatienterImp->LabelGeneration->SetCaption(" " + TraduireCle("TvlConstTraitementEnCours"));
        j->repaint();
    }
    // the screen shows again what it showed, also after an error in a walk
    struct Remettre {
        ~Remettre() {
            ReconstruireListeServicesSelection();
            ActualiserPanelAppreciationReleve();
        }
    } remettre;
    const auto routine = [this](uint32_t service, uint32_t) { ImprimerAppreciationsService(service); };
    // Three choices: the services selected in the list, those of all classes or groups, or by
    // default those of the selected classes or groups. With the first choice and no list open,
    // nothing is walked and the row count stays 0.
    if (QRVCLImprimante->EstCocheeRessourceSelection()) {
        if (FicheListeServicesSelection) ParcourirServicesSelectionnes(*FicheListeServicesSelection->ListeServicesSelection, routine, 0);
    } else if (QRVCLImprimante->EstCocheeRessourceTout()) {
        ParcourirServicesToutesRessources(GenreRessource, routine, 0);
    } else {
        ParcourirServicesRessourcesSelectionnees(GenreRessource, routine, 0);
    }
}

bool TFicheImpAppreciationReleve::Imprimer(bool apercu) {
    TQRVCLReport& r = QRVCLReport1;
    r.TitreDocument = "TAVELIN - " + TraduireCle("EcnImpAppreciationReleveTitrePage");
    r.LignesFixes = 1;
    r.SetPrinter(VyxPrinter().Handle());
    LignesConstruites.clear();
    nombre_ = 0;
    periode_ = AffichagePeriodes.PeriodeAffichee;
    // Declared before the first return, so the table and the printer are given back on each way
    // out, including the refusal for lack of room.
    TFinPassageImpression liberer{lignes_, r};
    r.CalculerMiseEnPage();
    LignesParPage = r.LignesParPage;
    // The page arithmetic divides by this number, so a page with no room for a row has to stop
    // here.
    if (LignesParPage < 1) {
        AfficherMessage(true, TraduireCle("TvlRepImpressionEspaceImpressionInsuffisant"), TraduireCle("TvlRepImpressionImpressionImpossible"),
                        gmInformation, mbOK);
        return false;
    }
    CreerLignesImpression<TypeLigneAppreciationReleve>(lignes_);
    // the columns: pupil, class (groups only), tests, average, appraisal
    const double w = r.LargeurCorps;
    const bool groupes = GenreRessource == kParcoursGroupes;
    // For a body 190 mm wide by groups, the name gets 38 mm, class, tests and average 15.8 mm
    // each, and the appraisal the remaining 104.5 mm. By classes the class column is 0, and the
    // appraisal grows to 120.3 mm.
    const double mm[5] = {w / 5, groupes ? w / 12 : 0, w / 12, w / 12, 0};
    const double reste = w - mm[0] - mm[1] - mm[2] - mm[3];
    const double tous[5] = {mm[0], mm[1], mm[2], mm[3], reste};
    const int32_t resolution = r.ResolutionImprimante > 0 ? r.ResolutionImprimante : 600;
    for (int k = 0; k < 5; ++k) {
        // Each width is kept twice: tenths of a millimetre for the report's columns, printer
        // pixels for measuring texts. A 38 mm column gives 380 and, at 600 dots per inch, 38 /
        // 25.4 * 600 = 897 once truncated.
        largeurs_[k] = tous[k] * 10;
        pixels_[k] = int32_t(tous[k] / 25.4 * resolution);
    }
    // The walk needs the page height, the table and pixels_, so it starts only now. It leaves the
    // number of rows in nombre_, from which the pages are prepared.
    ExecuterAvecFenetrePatienter(TraduireCle("TvlConstTraitementEnCours"), [this] { CalculerLignesAppreciationsReleve(); }, true, false);
    bool imprime = false;
    if (r.PreparerPages(nombre_, true)) {
        imprime = r.LancerImpression(apercu, ConfirmerGrandeImpression(r.NombrePages));
        Close();
        r.LibererPages();
    }
    return imprime;
}

void TFicheImpAppreciationReleve::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    for (int colonne = 0; colonne < 5; ++colonne) {
        // A column without width is not created, which is the case of the class column when
        // printing by classes. The index captured by the painter still runs from 0 to 4, so each
        // remaining column keeps its own text.
        if (largeurs_[colonne] <= 0) continue;
        bande->AjouterColonne(0, 255, largeurs_[colonne],
                              [this, colonne](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
                                  if (etat.LigneTitre || !etat.LigneLue || !lignes_) return;
                                  const TypeLigneAppreciationReleve& l = EnregistrementCourant<TypeLigneAppreciationReleve>(lignes_);
                                  // Index of the last body row on the page: with 1 fixed row and
                                  // 40 rows a page, 1 + 40 - 1 = 40.
                                  const int32_t derniere = int32_t(QRVCLReport1.LignesFixes + QRVCLReport1.LignesParPage) - 1;
                                  const std::string textes[5] = {l.Texte1.Texte(), l.Texte2.Texte(), l.Texte3.Texte(), l.Texte4.Texte(),
                                                                 l.Appreciation.Texte()};
                                  switch (l.Genre) {
                                  case kLigneAppRelTitre: {
                                      // The title is drawn once, from the first column, after
                                      // widening the rectangle to the full row. The other columns
                                      // must stay out or they would paint it again.
                                      if (colonne != 0) return;
                                      b.CalculerPositionColonnes(rect, 1, b.RecupereNombreColonnes());
                                      b.DefinirPoliceCellule(canvas, clBlack, fsBold);
                                      b.EcrireTexteCellule(canvas, rect, l.Texte1.Texte(), DT_LEFT | DT_VCENTER | DT_SINGLELINE, false, "");
                                      b.EcrireTexteCellule(canvas, rect, l.Appreciation.Texte(), DT_RIGHT | DT_VCENTER | DT_SINGLELINE, false,
                                                           "");
                                      return;
                                  }
                                  case kLigneAppRelEntete:
                                      b.DessinerCellule(canvas, rect, textes[colonne], DT_CENTER | DT_VCENTER | DT_SINGLELINE, kTousBordsEcnImpAppreciationReleve,
                                                        clSilver, fsBold, clBlack, true);
                                      return;
                                  case kLigneAppRelEleve: {
                                      // On the block's first row each column paints its background
                                      // and frame over the whole block; the later rows only write
                                      // text on it. The height stops at the page end: a block of 8
                                      // starting at row 36 with 40 as last row is framed from 36
                                      // to 40.
                                      if (l.Etendue > 0) {
                                          TRect bloc = rect;
                                          b.CalculerPositionLignes(bloc, ligne, std::min(derniere, ligne + l.Etendue - 1));
                                          const bool gris = (colonne == 0 && l.Grise) || (colonne == 4 && !l.Editable);
                                          b.RemplirFondCellule(canvas, bloc, gris ? TColor(kGrisCellule) : clWhite, true);
                                          TQRVCLBande::TracerBordsCellule(canvas, bloc, kTousBordsEcnImpAppreciationReleve, clBlack);
                                      }
                                      const bool gras = colonne <= 1;
                                      const uint16_t format = (colonne == 2 || colonne == 3 ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE;
                                      b.DefinirPoliceCellule(canvas, clBlack, gras ? fsBold : 0);
                                      // a figure cut short would read as another one: the tests
                                      // count and the average lower their font to fit instead; the
                                      // class name is shortened with "."
                                      const int32_t taille = canvas.Font.Size();
                                      std::string texte = textes[colonne];
                                      const bool chiffre = colonne == 2 || colonne == 3;
                                      if (chiffre) TQRVCLBande::AjusterPoliceTexte(canvas, texte, rect, 3, false, "");
                                      b.EcrireTexteCellule(canvas, rect, texte, format, colonne == 1, colonne == 1 ? "." : "");
                                      // The size goes back to what it was, or a figure shrunk to
                                      // fit would make the following cells small as well.
                                      canvas.Font.SetSize(taille);
                                      return;
                                  }
                                  case kLigneAppRelMoyennes:
                                      if (colonne == 0)
                                          DessinerBlocMoyennes(b, ligne, canvas, rect, l.Texte1.Texte(), l.Texte3.Texte(), l.Texte4.Texte());
                                      return;
                                  default: return;
                                  }
                              });
    }
}

bool TFicheImpAppreciationReleve::QRVCLReport1Lire(uint32_t ligne) { return LireLigneImpression<TypeLigneAppreciationReleve>(lignes_, ligne); }

// A query only returns whether the appraisal panel is shown and changes nothing. The entry in
// progress is ended only when the form is really to be opened.
bool LancerImpressionAppreciationReleve(bool requeteSeule) {
    if (!PanelAppreciationReleveAffiche()) return false;
    if (requeteSeule) return true;
    TerminerSaisieEnCours(false);
    return OuvrirFicheImpression<TFicheImpAppreciationReleve>();
}

void InitialiserImpAppreciationReleve() {
    RegistreCoquille().AjouterRepondeurImpression("ImpAppreciationReleve", LancerImpressionAppreciationReleve);
}

void FinaliserImpAppreciationReleve() {
    if (OuverteEcnImpAppreciationReleve) OuverteEcnImpAppreciationReleve->Close();
}

} // namespace tvl
