/*
 * Prints tables of services for one of five kinds of resource: subjects, teachers, classes, groups
 * or pupils. The form takes a snapshot of the screen's selection, sort and period, and the period
 * columns are fixed at construction. For each table, ImprimerServices builds a list of its own,
 * places the rows with DisposerTableauServices and computes every text and colour into contenus_;
 * a row of lignes_ holds only an index into it. Drawing later reads contenus_ through
 * DessinerCellule without going back to the services. Colours and coefficient rules sit in free
 * functions that work on plain values.
 */
#include "printouts/lists/EcnImpServicesRessources.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <algorithm>

#include "controls/EtatFenetre.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/PeriodeAffichee.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "people/ServicesMontres.h"
#include "platform/windows/CodePages.h"
#include "print/CoquillePourImpression.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/notes/ListeServices.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TextesClasses.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationNiveauPeriode.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionUnTableau = "EstUnTableauParRessource";
constexpr uint32_t kLignesBlocTitre = 4;

// Ce qui change d'un genre à l'autre (1 matières ... 5 élèves).
struct DescriptionGenre {
    // Used twice: as the name under which the print is registered and as the key of its saved
    // options. Changing it cuts the user off from the options saved so far.
    const char* Cle;
    const char* TitreFenetre;
    const char* TitrePage;
    const char* TitreSelection;
    const char* TitreOption;
};
const DescriptionGenre kGenres[] = {
    {"impServiceMatiere", "EcnImpServicesRessourcesMatiereTitreFenetre", "EcnImpServicesRessourcesListeServicesMatiere",
     "EcnServicesTitrePourSelectionMatiere", "EcnImpServicesRessourcesUnTableauParMatiere"},
    {"impServiceProfesseur", "EcnImpServiceProfClasseGroupeProfTitreFenetre", "EcnImpServiceProfClasseGroupeListeServiceProf",
     "EcnServicesTitrePourSelectionProfesseur", "EcnImpServiceProfClasseGroupeUnTableauParProfesseur"},
    {"impServiceClasse", "EcnImpServiceProfClasseGroupeClasseTitreFenetre", "EcnImpServiceProfClasseGroupeListeServiceClasse",
     "EcnServicesTitrePourSelectionClasse", "EcnImpServiceProfClasseGroupeUnTableauParClasse"},
    {"impServiceGroupe", "EcnImpServiceProfClasseGroupeGroupeTitreFenetre", "EcnImpServiceProfClasseGroupeListeServiceGroupe",
     "EcnServicesTitrePourSelectionGroupe", "EcnImpServiceProfClasseGroupeUnTableauParGroupe"},
    {"impServiceEleve", "EcnImpServiceEleveTitreFenetre", "EcnImpServiceEleveListeServicesParEleves",
     "EcnServicesTitrePourSelectionEleve", "EcnImpServiceEleveUnTableauParEleve"},
};
// Out-of-range kinds are clamped, not rejected: 0 describes subjects and 9 describes pupils.
const DescriptionGenre& Decrire(uint8_t genre) { return kGenres[std::clamp<int>(genre, 1, 5) - 1]; }

// Les largeurs relatives des colonnes, dans leur ordre.
constexpr double kLargeurs[] = {400, 380, 400, 100, 130, 140, 130, 130, 150};
using C = ColonneImpServices;
// Indexed by the value of the enumerator, so the table must follow the enumeration's order and
// gain an entry with each new column.
double Largeur(C c) { return kLargeurs[size_t(c)]; }
// Stands in a coefficient cell when there is no single number to print.
constexpr const char* kVarie = "x,xx";

// TColor stores blue in the high byte, then green, then red: 0xBBFFFF is full red and green with
// less blue, a pale yellow.
constexpr TColor kJaunePale = 0xBBFFFF, kJaune = 0x80FFFF, kGrisClair = 0xE1E1E1, kSansCoefficient = 0x80E1E1;
// CelluleCoefficientImpServices stores a position in this table instead of a colour, so the order
// here is tied to the numbers assigned in CalculerCelluleCoefficientImpServices.
constexpr TColor kCouleursCoefficient[] = {kSansCoefficient, kJaunePale, kJaune, kGrisClair, clWhite};

// Set by the constructor and cleared by the destructor of the form it designates; used to close
// that form at shutdown.
TFicheImpServicesRessources* OuverteEcnImpServicesRessources = nullptr;

TUniteTable& UniteDuGenre(uint8_t genre) {
    switch (genre) {
    case kListeParMatieres: return UniteMatieres();
    case kListeParProfesseurs: return UniteProfesseurs();
    case kListeParClasses: return UniteClasses();
    case kListeParGroupes: return UniteGroupes();
    default: return UniteEleves();
    }
}

// Une ressource que "Tout" imprime (sans la matière par défaut ni les historiques), ou que
// l'extraction imprime ; la table du genre est sur elle.
bool RessourceRetenue(uint8_t genre, bool extraite) {
    // The extraction narrows the full list and does not replace its filter: an extracted teacher
    // who is marked historical is still left out. Groups have no such mark and are filtered by
    // extraction alone.
    switch (genre) {
    case kListeParMatieres: return !MatiereEstParDefaut() && (!extraite || MatiereCourante().Extraite);
    case kListeParProfesseurs: return !ProfesseurCourant().Historique && (!extraite || ProfesseurCourant().Extrait);
    case kListeParClasses: return !ClasseCourante().Historique && (!extraite || ClasseCourante().Extraite);
    case kListeParGroupes: return !extraite || GroupeCourant().Extrait;
    default: return !EleveCourant().Historique && (!extraite || EleveCourant().Extrait);
    }
}

std::string NomRessource(uint8_t genre, uint32_t ressource) {
    TTableStockage* t = UniteDuGenre(genre).Table();
    if (!t) return {};
    // Restores the table's position on leaving, since the table may be in use by a loop or a
    // screen. A closed table or a missing record gives an empty name.
    TPositionSauvee garde(t);
    if (!StockageAllerAuRecord(t, ressource)) return {};
    std::string nom;
    switch (genre) {
    case kListeParMatieres: return MatiereCourante().Libelle.Texte();
    case kListeParProfesseurs: return FormaterNomProfesseurCourant(true, 2);
    case kListeParClasses: LireNomClasseCourante(nom); return nom;
    case kListeParGroupes: return LireNomGroupeCourant();
    default: LireNomPrenomEleveCourant(nom); return nom;
    }
}

std::string Couper(std::string texte, size_t n) {
    if (texte.size() > n) texte.resize(n);
    return texte;
}

const QImage& CocheVerteImpServices() {
    // Drawn on the first call and then reused for every ticked cell.
    static const QImage image = DessinerImageCoche(QColor(0, 150, 0), 16);
    return image;
}

// La période vaut-elle pour la classe du service ou, sans classe, pour les classes de son groupe.
uint32_t StatutPeriodeClasseGroupe(uint32_t periode, uint32_t classe, uint32_t groupe) {
    // The class takes precedence over the group; with neither, 0 means that nothing is excluded.
    // The caller treats 1 as excluded and kExclusionPartielle as excluded for some of the classes
    // only.
    if (classe) return PeriodeExclutClasse(periode, classe);
    return groupe ? PeriodeExclutGroupe(periode, groupe) : 0;
}

// Les dates de la sélection partagée ; l'année scolaire quand elle n'en a pas.
void DatesPeriodeChoisie(double& debut, double& fin) {
    debut = AffichagePeriodes.Selection.DateDebut;
    fin = AffichagePeriodes.Selection.DateFin;
    // The school year is used only when both dates are zero; a selection with one date set is
    // taken as it is.
    if (debut == 0 && fin == 0) AnneeScolaire(debut, fin);
}

// Le jeu de coefficients qu'un élève suit pour la période choisie, 0 aucun.
uint32_t JeuDeLEleve(uint32_t eleve) {
    // Without a pupil the answer is 0 and no lookup is made.
    return eleve ? JeuCoefficientsDeEleveDonne(eleve, PeriodeCoefficient(PeriodeDeLaSelection())) : 0;
}

// Le coefficient général de la ligne courante de la liste, pour le jeu : avec `varie` quand, pour
// un service sans classe, ses sous-services ne donnent pas tous le même.
int32_t CoefficientGeneralLigne(const TListeServices& liste, size_t ligne, uint32_t jeu, bool& varie) {
    // Moves the services table through several records, so its position is saved and restored. -1
    // stands for a closed table or a service that cannot be found.
    TTableStockage* services = UniteServices().Table();
    varie = false;
    if (!services) return -1;
    TPositionSauvee garde(services);
    const uint32_t periode = PeriodeCoefficient(PeriodeDeLaSelection());
    auto lire = [&](uint32_t service) -> int32_t {
        return StockageAllerAuRecord(services, service) ? int32_t(CoefficientGeneralDuService(0, jeu, periode)) : -1;
    };
    const LigneService& l = liste.Lignes[ligne];
    const int32_t valeur = lire(l.Service);
    // A sub-service or a service tied to a class answers for itself; only a service without a
    // class has its sub-services compared.
    if (l.SousService || l.Classe) return valeur;
    int32_t commun = -1;
    // Sub-services follow their service directly in the list, so the loop ends at the next
    // service. Each value is compared with the one before it: 2, 2, 3 sets varie on the third. The
    // value returned remains the service's own.
    for (size_t i = ligne + 1; i < liste.Lignes.size() && liste.Lignes[i].SousService; ++i) {
        const int32_t v = lire(liste.Lignes[i].Service);
        if (commun >= 0 && v != commun) varie = true;
        commun = v;
    }
    return valeur;
}

// Le coefficient d'un sous-service pour la période choisie ; sur l'année entière, celui de ses
// colonnes de période, avec `varie` quand elles diffèrent.
int32_t CoefficientSousService(int32_t ligne, const std::vector<int32_t>& parPeriode, bool& varie) {
    // Over the whole year (period 0) the period columns are compared: {2, 2, 3} returns 2 with
    // varie set, and the cell then shows the mark instead of 2. With a chosen period, or without
    // period columns, a single lookup is enough.
    varie = false;
    const uint32_t periode = PeriodeDeLaSelection();
    if (periode != 0 || parPeriode.empty()) return ChercherCoefficientPeriodeService(ligne, periode);
    for (const int32_t c : parPeriode)
        if (c != parPeriode.front()) varie = true;
    return parPeriode.front();
}

} // namespace

// Computes the sequence of rows of one table without drawing anything. faites is the number of
// rows laid by earlier tables, which is needed to know where pages break; parPage at 0 means no
// page breaks and no padding.
std::vector<PlaceLigneImpServices> DisposerTableauServices(uint32_t services, uint32_t parPage, uint32_t faites) {
    std::vector<PlaceLigneImpServices> v;
    if (services == 0) return v;
    auto bloc = [&v](bool suite) {
        v.push_back({TypeLigneImpServices::Titre, suite});
        v.push_back({TypeLigneImpServices::Vide});
        v.push_back({TypeLigneImpServices::EnTete1});
        v.push_back({TypeLigneImpServices::EnTete2});
    };
    bloc(false);
    for (uint32_t i = 0; i < services; ++i) {
        // Example with 8 rows per page, 5 services and nothing laid before: the title block takes
        // 4 rows and services 0 to 3 fill the page. Service 4 then triggers a continuation block,
        // giving 13 rows, and padding brings the total to 16.
        if (parPage && (faites + v.size()) % parPage == 0) bloc(true);
        v.push_back({TypeLigneImpServices::Service, false, i});
    }
    // le tableau suivant commence en haut d'une page
    while (parPage && (faites + v.size()) % parPage != 0) v.push_back({TypeLigneImpServices::Vide});
    return v;
}

std::string TexteCoefficientImpServices(int32_t coefficient, bool coefficientsDefinis) {
    // A negative coefficient means none was found. If the service has coefficients elsewhere the
    // cell shows the mark, otherwise it stays empty.
    if (coefficient >= 0) return TexteCoefficient(coefficient);
    return coefficientsDefinis ? kVarie : "";
}

// Decides text and colour of a coefficient cell by a chain of early returns, so the order of the
// tests is the rule: absence, then exclusion, then partial exclusion, then the values. The same
// function serves the general cell and each period cell, told apart by Generale.
CelluleCoefficientImpServices CalculerCelluleCoefficientImpServices(const EntreeCoefficientImpServices& e) {
    CelluleCoefficientImpServices c;
    if (e.EstService) {
        // A Style of 0 is what CalculerStyleCelluleImpServices later turns into red text. The
        // colour is pale yellow with attached sub-services, yellow without, and the colour for no
        // coefficient when none is defined or the service is not present.
        c.Style = 0;
        c.Couleur = e.Definis && e.Presente ? (e.Rattaches > 0 ? 1 : 2) : 0;
    } else if (!e.Active) {
        c.Couleur = 3;
    }
    // A service whose group has no pupils keeps the colour chosen above but shows no text.
    if (!e.Presente) return c;
    if (e.Statut == 1) {
        c.Couleur = e.EstService ? 0 : 3;
        return c;
    }
    if (e.Statut == kExclusionPartielle) {
        c.Texte = kVarie;
        return c;
    }
    const bool sousServiceActif = !e.EstService && e.Active;
    // Comes before the Multi test on purpose: an active sub-service shows its own coefficient even
    // where the class has several sets of coefficients.
    if (e.Generale && sousServiceActif) {
        c.Texte = e.Varie ? kVarie : TexteCoefficient(e.Coefficient);
        return c;
    }
    if (e.Multi) {
        c.Texte = TraduireCle("EcnAffServiceMulti");
        return c;
    }
    if (!e.Definis) return c;
    // Definis is true from here on, so a period column with -1 shows the mark, whereas the general
    // cell shows it only when the values vary.
    c.Texte = e.Generale ? (e.Varie ? kVarie : TexteCoefficient(e.Coefficient)) : TexteCoefficientImpServices(e.Coefficient, true);
    return c;
}

StyleCelluleImpServices CalculerStyleCelluleImpServices(ColonneImpServices colonne, const ContenuLigneImpServices& l,
                                                         uint8_t genre, size_t entree) {
    StyleCelluleImpServices s;
    // Pale yellow marks a service divided into attached sub-services, full yellow an undivided
    // one. Sub-service rows keep the default background here.
    const TColor fondService = l.Rattaches > 0 ? kJaunePale : kJaune;
    if (l.EstService) s.Fond = fondService;
    switch (colonne) {
    case C::Matiere: break;
    case C::ClasseGroupe:
        // For a group, blue means it has pupils at the chosen dates and red that it has none; a
        // row without a group turns red only when its class has no pupils.
        if (l.AvecGroupe) s.Texte = l.Presente ? clBlue : clRed;
        else if (!l.ClasseAvecEleves) s.Texte = clRed;
        break;
    case C::Professeur:
        // ServicePropre is true when no teacher is connected, so red appears only for a connected
        // teacher looking at someone else's service.
        if (!l.ServicePropre) s.Texte = clRed;
        break;
    case C::Facultatif:
        // Read in order: a sub-service is grey, an undivided service yellow, a divided one pale
        // yellow if active, and otherwise takes the colour for no coefficient.
        s.Fond = !l.EstService ? kGrisClair : l.Rattaches == 0 ? kJaune : l.Active ? kJaunePale : kSansCoefficient;
        break;
    case C::Devoirs:
    case C::Volume:
        if (!l.EstService) break;
        s.Style = fsBold;
        // un service partagé en sous-services actifs, vu d'une classe, d'un groupe ou d'un élève
        if (genre >= kListeParClasses && l.SousServicesActifs > 0) s.Texte = clGray;
        break;
    case C::Coefficient:
    case C::Periode:
        // entree is 0 for the general coefficient and k + 1 for period k. The size test covers
        // rows that carry fewer cells, and the minimum keeps the colour index inside the table.
        if (entree < l.Couleurs.size()) s.Fond = kCouleursCoefficient[std::min<uint8_t>(l.Couleurs[entree], 4)];
        if (entree < l.Styles.size() && l.Styles[entree] == 0) s.Texte = clRed;
        if (l.EstService) s.Style = fsBold;
        break;
    case C::Actives:
        s.Style = fsItalic;
        if (l.EstService) s.Fond = !l.CoefficientsDefinis || !l.Presente ? kSansCoefficient : fondService;
        else s.Fond = l.Active ? clWhite : kGrisClair;
        break;
    }
    return s;
}

bool CocheFacultatifImpServices(const ContenuLigneImpServices& l) {
    // A divided service must also be active: with 2 attached sub-services and Active false, no
    // tick is printed even though it is optional.
    return l.EstService && l.Facultatif && (l.Rattaches == 0 || l.Active);
}

// Reads the screen's state once, so that what is printed later does not depend on what the user
// displays in the meantime. If the shared list belongs to another kind, the selection stays empty.
DemandeImpServices DemandeServicesMontres(uint8_t genre) {
    DemandeImpServices d;
    // ce que l'affichage montre : la liste partagée a été construite pour lui
    if (const TListeServices& montree = ListeServices(); montree.Genre == genre) d.Selection = montree.Ressources;
    TriServicesMontres(genre, d.ColonneTri1, d.ColonneTri2);
    // la période que montre le choix, sinon celle de la sélection partagée
    if (!LireTextePeriodeAffichee(d.Periode) && AffichagePeriodes.Selection.Periode)
        RecupererNomPeriode(AffichagePeriodes.Selection.Periode, d.Periode);
    return d;
}

TFicheImpServicesRessources::TFicheImpServicesRessources(uint8_t genre, QWidget* owner)
    : TFicheImpServicesRessources(genre, DemandeServicesMontres(std::clamp<uint8_t>(genre, kListeParMatieres, kListeParEleves)),
                                  owner) {}

// Genre must be set before anything else, since Ressources and Periodes depend on it. The shorter
// constructor clamps the kind too, because it builds the request before this one runs.
TFicheImpServicesRessources::TFicheImpServicesRessources(uint8_t genre, DemandeImpServices demande, QWidget* owner)
    : TForm(owner), Genre(std::clamp<uint8_t>(genre, kListeParMatieres, kListeParEleves)), Demande(std::move(demande)) {
    setObjectName("FicheImpServicesRessources");
    QRVCLReport1.LignesFixes = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    GroupBoxOptions = new QGroupBox(this);
    GroupBoxOptions->setObjectName("GroupBoxOptions");
    CheckBoxUnTableauParRessource = new QCheckBox(GroupBoxOptions);
    CheckBoxUnTableauParRessource->setObjectName("CheckBoxUnTableauParRessource");
    GroupBoxOptions->resize(250, 40);
    CheckBoxUnTableauParRessource->setGeometry(10, 16, 230, 20);
    // Keeps the field equal to the box; printing and saving read the field, not the widget.
    QObject::connect(CheckBoxUnTableauParRessource, &QCheckBox::toggled, this, [this](bool b) { UnTableauParRessource = b; });
    RelierFicheImpression(this);
    // une colonne de coefficient par période sous la sélection où l'écran des services les montre
    if (Genre != kListeParEleves) Periodes = PeriodesCoefficientsServices();
    // Tests the full list rather than the selection: the form is refused only when there is
    // nothing at all to print, not when nothing is selected.
    if (Ressources(TRessourceImpression::Tout).empty()) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpServicesRessources = this;
}

TFicheImpServicesRessources::~TFicheImpServicesRessources() {
    if (OuverteEcnImpServicesRessources == this) OuverteEcnImpServicesRessources = nullptr;
}

// A selection is returned exactly as the screen gave it, in its order and without the filter on
// historical records. The two other choices walk the table by name, and RessourceRetenue reads the
// record on which the loop has just stopped.
std::vector<uint32_t> TFicheImpServicesRessources::Ressources(TRessourceImpression ressource) const {
    std::vector<uint32_t> v;
    if (ressource == TRessourceImpression::Selection) return Demande.Selection;
    TTableStockage* t = UniteDuGenre(Genre).Table();
    if (!t) return v;
    TPositionSauvee garde(t);
    // dans l'ordre des noms (l'index 2 de chacune des cinq tables)
    constexpr uint32_t kIndexNoms = 2;
    for (bool ok = StockageAllerAuPremier(t, kIndexNoms); ok; ok = StockageAllerAuSuivant(t, kIndexNoms))
        if (RessourceRetenue(Genre, ressource == TRessourceImpression::Extraction)) v.push_back(StockageNumeroRecordCourant(t));
    return v;
}

void TFicheImpServicesRessources::FormShow() {
    constexpr int kLargeur = 494, kHauteur = 440;
    const DescriptionGenre& d = Decrire(Genre);
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, kLargeur, kHauteur, TraduireCle(d.TitreFenetre));
    QRVCLImprimante1->SetA_Titre(TraduireCle(d.TitrePage));
    ChargerPanneauImpression(*QRVCLImprimante1, d.Cle);
    TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes(d.Cle);
    UnTableauParRessource = arbre && arbre->LireBooleen(kOptionUnTableau, false);
    // Each count calls the same method that will supply the resources to print, so the numbers
    // shown match what the buttons give.
    QRVCLImprimante1->DefinirNombreSelection(int32_t(Ressources(TRessourceImpression::Selection).size()), true);
    QRVCLImprimante1->DefinirNombreExtraction(int32_t(Ressources(TRessourceImpression::Extraction).size()), true);
    QRVCLImprimante1->DefinirNombreTout(int32_t(Ressources(TRessourceImpression::Tout).size()), true);
    GroupBoxOptions->setTitle(win::ToQString(" " + TraduireCle("TvlRepImpressionOption") + " "));
    CheckBoxUnTableauParRessource->setText(win::ToQString(TraduireCle(d.TitreOption)));
    {
        // Puts the loaded value in the box without running the toggled handler.
        const QSignalBlocker bloque(CheckBoxUnTableauParRessource);
        CheckBoxUnTableauParRessource->setChecked(UnTableauParRessource);
    }
    QRVCLImprimante1->AjouterControleMiseEnPage(GroupBoxOptions);
}

void TFicheImpServicesRessources::FormClose() {
    const DescriptionGenre& d = Decrire(Genre);
    TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes(d.Cle);
    // Emptied before the panel's settings and the table option are written; emptied afterwards, it
    // would lose them.
    if (arbre) arbre->Vider();
    SauverPanneauImpression(*QRVCLImprimante1, d.Cle);
    if (arbre) arbre->AjouterBooleen(kOptionUnTableau, UnTableauParRessource);
}

void TFicheImpServicesRessources::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(Decrire(Genre).TitrePage));
}

void TFicheImpServicesRessources::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpServicesRessources::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(Decrire(Genre).TitrePage);
    p.Remplir = [this](uint32_t parPage) { Remplir(parPage); };
    // Both lists belong to a single pass and are cleared before it starts, so a second print does
    // not add to the first. Remplir runs inside the pass, once the number of rows per page is
    // known.
    contenus_.clear();
    Titres.clear();
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpServicesRessources::Remplir(uint32_t parPage) {
    ressourceImprimee_ = RessourceCochee(*QRVCLImprimante1);
    const std::vector<uint32_t> ressources = Ressources(ressourceImprimee_);
    // le contenu 0 est la ligne vide
    contenus_.assign(1, ContenuLigneImpServices{});
    // With the box ticked, each resource gets its own list and table, and its name in the title.
    // Otherwise all share one table, which is named only when there is a single resource. An empty
    // choice lays no rows.
    if (UnTableauParRessource)
        for (const uint32_t r : ressources) ImprimerServices({r}, true, parPage);
    else if (!ressources.empty())
        ImprimerServices(ressources, ressources.size() == 1, parPage);
}

void TFicheImpServicesRessources::ImprimerServices(const std::vector<uint32_t>& ressources, bool uneRessource,
                                                   uint32_t parPage) {
    // la liste de l'impression, non celle de l'écran
    TListeServices propre;
    // The functions that build, sort and read the list take no list argument; this guard makes
    // them work on propre until the end of the call. It must therefore exist before
    // ConstruireListeServices and outlive the last read.
    const TListeServicesPropre garde(propre);
    ConstruireListeServices(Genre, ressources, false, 0);
    TrierListeServices(Demande.ColonneTri1, Demande.ColonneTri2);
    // Holds positions in the full list, not ranks among the kept rows, because the reading
    // functions expect the former and the searches for a parent or for sub-services need the
    // neighbouring rows.
    std::vector<int32_t> montrees;
    for (size_t i = 0; i < propre.Lignes.size(); ++i)
        if (propre.Lignes[i].Gardee) montrees.push_back(int32_t(i));
    // A resource without services produces neither title nor rows, only a beep, and the loop goes
    // on to the next resource.
    if (montrees.empty()) {
        QApplication::beep();
        return;
    }
    const DescriptionGenre& d = Decrire(Genre);
    // Only services are counted: 6 kept rows of which 2 are sub-services give 4 in the title.
    const uint32_t nombre = uint32_t(std::count_if(montrees.begin(), montrees.end(),
                                                   [&propre](int32_t i) { return !propre.Lignes[size_t(i)].SousService; }));
    std::string titre = std::to_string(nombre);
    if (uneRessource) titre = NomRessource(Genre, ressources.front()) + " - " + titre;
    titre += " " + TraduireCle(nombre == 1 ? "EcnServiceTitreGeneral" : uneRessource ? "EcnServicesTitreGeneral" : d.TitreSelection);
    titre = Couper(titre, 100);
    Titres.push_back(titre);
    const std::string periode = TraduireCle("TvlConstPeriode") + ": " + Demande.Periode;
    // Le jeu de coefficients du deuxième en-tête : celui de l'élève du tableau quand il en suit un,
    // sinon le standard ou le nom d'une période particulière choisie.
    const uint32_t jeu = Genre == kListeParEleves && uneRessource ? JeuDeLEleve(ressources.front()) : 0;
    std::string titreJeu;
    if (jeu) titreJeu = LibelleJeuCoefficients(jeu);
    if (titreJeu.empty()) JeuCoefficientsLibelle(PeriodeDeLaSelection(), 0, titreJeu);
    const uint32_t connecte = ProfesseurConnecte;
    const uint32_t periodeChoisie = PeriodeDeLaSelection();
    double debut = 0, fin = 0;
    DatesPeriodeChoisie(debut, fin);

    // The number of rows already laid is read once, before the loop starts adding its own, so page
    // breaks are computed from where the previous table ended.
    for (const PlaceLigneImpServices& place : DisposerTableauServices(uint32_t(montrees.size()), parPage, lignes_.Nombre())) {
        ContenuLigneImpServices c;
        c.Type = place.Type;
        switch (place.Type) {
        case TypeLigneImpServices::Vide: break;
        case TypeLigneImpServices::Titre:
            c.Matiere = place.Suite ? Couper(titre + " (" + TraduireCle("TvlConstSuite") + ")", 100) : titre;
            c.Volume = periode;
            break;
        case TypeLigneImpServices::EnTete1:
        case TypeLigneImpServices::EnTete2: c.CoefficientTitre = titreJeu; break;
        case TypeLigneImpServices::Service: {
            const int32_t i = montrees[place.Indice];
            const LigneService& l = propre.Lignes[size_t(i)];
            // les questions sur la classe lisent la ligne courante de la liste
            propre.LigneCourante = i;
            const std::string retrait = l.SousService ? "   " : " ";
            c.EstService = !l.SousService;
            c.AvecGroupe = l.Groupe != 0;
            c.CoEnseigne = l.CoEnseigne;
            c.Facultatif = l.Facultatif;
            c.Rattaches = l.NombreRattaches;
            c.ServicePropre = !connecte || ServiceEstDuProfesseurDe(l.Service, connecte);
            // A class is enough to be present; a group counts only if it has pupils between the
            // chosen dates.
            c.Presente = l.Classe != 0 || (l.Groupe != 0 && GroupeAEleves(l.Groupe, debut, fin));
            c.ClasseAvecEleves = l.Classe == 0 || ClasseAElevesSurAnnee();
            c.Active = ServiceActifSaufSansLiens(l.Service, periodeChoisie);
            if (c.EstService)
                for (size_t k = size_t(i) + 1; k < propre.Lignes.size() && propre.Lignes[k].SousService; ++k)
                    c.SousServicesActifs += ServiceActifSaufSansLiens(propre.Lignes[k].Service, periodeChoisie);
            LireMatiereLigneService(i, c.Matiere);
            // un sous-service d'une autre matière que son service la nomme
            if (l.SousService)
                for (int32_t k = i - 1; k >= 0; --k)
                    if (!propre.Lignes[size_t(k)].SousService) {
                        // Walks back to the nearest row that is not a sub-service, its parent. If
                        // the parent has subject 7 and this row subject 12, the name of subject 12
                        // is added in parentheses.
                        if (propre.Lignes[size_t(k)].Matiere != l.Matiere) c.Matiere += " (" + LireLibelleMatiere(l.Matiere) + ")";
                        break;
                    }
            c.Matiere = retrait + c.Matiere;
            ListeServicesDonnerClasseGroupe(Genre == kListeParGroupes, i, c.ClasseGroupe);
            c.ClasseGroupe = retrait + c.ClasseGroupe;
            if (c.CoEnseigne) LireCoEnseignantsLigneService(i, c.Professeur);
            else LireProfesseurLigneService(i, c.Professeur);
            c.Professeur = retrait + c.Professeur;
            LireDevoirsLigneService(i, c.Devoirs);
            LireVolumeHoraireService(i, c.Volume);
            if (Genre != kListeParEleves) LirePeriodesActivesService(i, c.PeriodesActives);
            // le coefficient du service dans la période choisie et dans chacune des colonnes
            std::vector<int32_t> parPeriode;
            // Kept parallel to Periodes: entry k is the coefficient of the service for
            // Periodes[k].
            for (const uint32_t p : Periodes) parPeriode.push_back(ChercherCoefficientPeriodeService(i, p));
            const int32_t choisie = ChercherCoefficientPeriodeService(i, periodeChoisie);
            // A service counts as defined as soon as one period gives it a coefficient, zero
            // included, even if the chosen one does not.
            c.CoefficientsDefinis = choisie >= 0 || std::any_of(parPeriode.begin(), parPeriode.end(), [](int32_t k) { return k >= 0; });
            EntreeCoefficientImpServices e;
            e.EstService = c.EstService;
            e.Active = c.Active;
            e.Presente = c.Presente;
            e.Definis = c.CoefficientsDefinis;
            e.Rattaches = c.Rattaches;
            e.Multi = ClasseAJeuxCoefficientsMultiples(periodeChoisie);
            e.Statut = StatutPeriodeClasseGroupe(periodeChoisie, l.Classe, l.Groupe);
            // An active sub-service shows its coefficient for the chosen period; services and
            // inactive sub-services get the general coefficient, taken from the pupil's set when
            // there is one.
            if (!c.EstService && c.Active) e.Coefficient = CoefficientSousService(i, parPeriode, e.Varie);
            else e.Coefficient = CoefficientGeneralLigne(propre, size_t(i), jeu, e.Varie);
            auto ajouter = [&c](const EntreeCoefficientImpServices& entree) {
                const CelluleCoefficientImpServices cellule = CalculerCelluleCoefficientImpServices(entree);
                c.Coefficients.push_back(cellule.Texte);
                c.Couleurs.push_back(cellule.Couleur);
                c.Styles.push_back(cellule.Style);
            };
            // The general cell has to be added first: it becomes entry 0, and period k becomes
            // entry k + 1, the numbering used by the columns.
            ajouter(e);
            // The same input is reused for the period cells. Only the status and coefficient
            // change from one to the next; activity, presence and the Multi flag stay those of the
            // row.
            e.Generale = false;
            e.Varie = false;
            for (size_t k = 0; k < Periodes.size(); ++k) {
                e.Statut = StatutPeriodeClasseGroupe(Periodes[k], l.Classe, l.Groupe);
                e.Coefficient = parPeriode[k];
                ajouter(e);
            }
            break;
        }
        }
        // Blank rows all point to content 0. The type is tested before the move, as c must not be
        // read after it.
        uint32_t contenu = 0;
        if (c.Type != TypeLigneImpServices::Vide) {
            contenus_.push_back(std::move(c));
            contenu = uint32_t(contenus_.size() - 1);
        }
        lignes_.Nouvelle().Contenu = contenu;
        lignes_.Ajouter();
    }
}

// Rebuilds the columns from those in use, whose number varies with the periods, the kind and the
// connected user. While no page is in progress, the band is left without columns.
void TFicheImpServicesRessources::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    // sans les colonnes du professeur et du facultatif pour un professeur connecté d'un petit établissement
    const bool sansProfesseur = ProfesseurConnecte && UniteProfesseurs().Compter() <= 2;
    std::vector<std::pair<C, int32_t>> colonnes;
    for (C c : {C::Matiere, C::ClasseGroupe, C::Professeur, C::Facultatif, C::Devoirs, C::Volume, C::Coefficient})
        if (!sansProfesseur || (c != C::Professeur && c != C::Facultatif)) colonnes.push_back({c, 0});
    // Numbered from 1 because 0 is the general coefficient; the header subtracts 1 to find the
    // period's name.
    for (size_t p = 0; p < Periodes.size(); ++p) colonnes.push_back({C::Periode, int32_t(p + 1)});
    if (Genre != kListeParEleves) colonnes.push_back({C::Actives, 0});
    std::vector<double> largeurs;
    for (const auto& [c, indice] : colonnes) largeurs.push_back(Largeur(c));
    // The scale is computed from the widths of the columns actually kept, so each additional
    // period narrows the others instead of running off the page.
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, largeurs);
    // des copies nommées : clang 14 ne capture pas une liaison structurée
    for (const auto& colonne : colonnes) {
        const C c = colonne.first;
        const int32_t indice = colonne.second;
        bande->AjouterColonne(0, 0, Largeur(c) * echelle,
                              [this, c, indice](TQRVCLBande& b, int32_t, const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
                                  DessinerCellule(c, indice, b, etat, canvas, rect);
                              });
    }
}

bool TFicheImpServicesRessources::QRVCLReport1Lire(uint32_t ligne) {
    // Selects the row whose Contenu DessinerCellule will look up.
    lignes_.Lire(ligne);
    return false;
}

void TFicheImpServicesRessources::DessinerCellule(ColonneImpServices colonne, int32_t indice, TQRVCLBande& b,
                                                  const TEtatLigne& etat, TCanvas& canvas, TRect& rect) {
    // la première ligne de chaque page est fixe : rien ne la dessine
    if (etat.LigneTitre || !etat.LigneLue || !lignes_.Existe()) return;
    const uint32_t n = lignes_.Courante().Contenu;
    // Blank rows stop here, and so does any index that no longer has a content.
    if (n == 0 || n >= contenus_.size()) return;
    const ContenuLigneImpServices& l = contenus_[n];
    constexpr uint16_t kDroite = DT_RIGHT | DT_VCENTER, kGauche = DT_LEFT | DT_VCENTER, kCentre = DT_CENTER | DT_VCENTER;
    switch (l.Type) {
    case TypeLigneImpServices::Vide: return;
    case TypeLigneImpServices::Titre: {
        // The title spans the whole row, so only the first column draws it; the others must leave
        // the row alone.
        if (colonne != C::Matiere) return;
        TRect ligne = rect;
        b.DonnerRectLigneEntiere(rect, ligne);
        b.DessinerCellule(canvas, ligne, l.Matiere, DT_LEFT | DT_TOP, 0, clWhite, fsBold, clBlack, true);
        // On a title row Matiere holds the title and Volume the period. This second text has no
        // background colour, since a filled one would erase the title just drawn on the same
        // rectangle.
        b.DessinerCellule(canvas, ligne, l.Volume, DT_RIGHT | DT_TOP, 0, clNone, fsBold, clBlack, true);
        return;
    }
    case TypeLigneImpServices::EnTete1:
    case TypeLigneImpServices::EnTete2: {
        const bool premiere = l.Type == TypeLigneImpServices::EnTete1;
        // Relies on the first six columns coming before Coefficient in the enumeration, in the
        // same order as kTitres. Their heading is drawn once over both header rows, so the second
        // row has nothing to draw for them.
        if (colonne < C::Coefficient) {
            if (!premiere) return;
            static const char* const kTitres[] = {"TvlAffServiceTitreMatiereSousMatiere", "TvlAffServiceTitreGroupeEtClasse",
                                                  "TvlConstProfesseur", "TvlAffServiceFacultatif",
                                                  "EcnAffServiceTitreDevoir", "EcnAffServiceTitreVolumeHoraire"};
            const char* cle = colonne == C::ClasseGroupe && Genre == kListeParGroupes ? "TvlConstGroupe" : kTitres[size_t(colonne)];
            // sur deux lignes
            TRect deux = rect;
            deux.Bottom += rect.Height();
            b.DessinerCellule(canvas, deux, TraduireCle(cle), kCentre, 15, clSilver, fsBold, clBlack, true);
            return;
        }
        std::string texte;
        if (colonne == C::Coefficient) texte = premiere ? TraduireCle("EcnAffServiceTitreCoefficientCourt") : l.CoefficientTitre;
        else if (colonne == C::Periode) {
            if (premiere) texte = TraduireCle("EcnAffServiceTitreCoefficientCourt");
            else if (indice >= 1 && size_t(indice) <= Periodes.size()) RecupererNomPeriode(Periodes[size_t(indice) - 1], texte);
        } else texte = TraduireCle(premiere ? "TvlImpServicePeriodes" : "TvlImpServiceActives");
        // The upper cell has no bottom border and the lower one no top border, so the two lines
        // read as one heading.
        b.DessinerCellule(canvas, rect, texte, kCentre, premiere ? bcHaut | bcDroite | bcGauche : bcDroite | bcBas | bcGauche,
                          clSilver, fsBold, clBlack, true);
        return;
    }
    case TypeLigneImpServices::Service: break;
    }
    const size_t entree = colonne == C::Periode ? size_t(std::max(indice, 0)) : 0;
    const StyleCelluleImpServices s = CalculerStyleCelluleImpServices(colonne, l, Genre, entree);
    switch (colonne) {
    case C::Matiere: b.DessinerCellule(canvas, rect, l.Matiere, kGauche, 15, s.Fond, s.Style, s.Texte, true); return;
    case C::ClasseGroupe: b.DessinerCellule(canvas, rect, l.ClasseGroupe, kGauche, 15, s.Fond, s.Style, s.Texte, true); return;
    case C::Professeur: {
        b.DessinerCellule(canvas, rect, l.Professeur, kGauche, 15, s.Fond, s.Style, s.Texte, true);
        if (!l.CoEnseigne) return;
        const QImage image = CoquilleImpression.ImageCoEnseignement();
        if (image.isNull()) return;
        // un carré au bout droit de la cellule
        TRect carre = rect;
        // Starts one row height from the right edge; the maximum keeps the square inside a cell
        // narrower than it is high.
        carre.Left = std::max(rect.Left, rect.Right - rect.Height());
        TQRVCLReport::ReduireRectCarreCentre(carre, 0.9);
        canvas.StretchDraw(carre, image);
        return;
    }
    case C::Facultatif: {
        b.DessinerCellule(canvas, rect, "", kCentre, 15, s.Fond, 0, clBlack, false);
        if (!CocheFacultatifImpServices(l)) return;
        // Without colour the tick is printed as a letter instead of the green image.
        if (!QRVCLReport1.Couleur) {
            b.DessinerCellule(canvas, rect, "V", DT_CENTER | DT_TOP, 0, clNone, 0, clBlack, false);
            return;
        }
        // For a cell 60 wide and 20 high at left 100 and top 0, the side is 15, the left edge 100
        // + 30 - 10 = 120 and the top 2.
        const int cote = rect.Height() * 3 / 4, gauche = rect.Left + rect.Width() / 2 - rect.Height() / 2;
        const int haut = rect.Top + (rect.Height() - cote) / 2;
        canvas.StretchDraw(TRect{gauche, haut, gauche + cote, haut + cote}, CocheVerteImpServices());
        return;
    }
    case C::Devoirs: b.DessinerCellule(canvas, rect, l.Devoirs, kDroite, 15, s.Fond, s.Style, s.Texte, true); return;
    case C::Volume: b.DessinerCellule(canvas, rect, l.Volume, kDroite, 15, s.Fond, s.Style, s.Texte, true); return;
    case C::Coefficient:
    case C::Periode:
        // A row may hold fewer coefficients than there are columns; such a cell is left undrawn.
        if (entree >= l.Coefficients.size()) return;
        b.DessinerCellule(canvas, rect, l.Coefficients[entree], kDroite, 15, s.Fond, s.Style, s.Texte, true);
        return;
    case C::Actives: b.DessinerCellule(canvas, rect, l.PeriodesActives, kGauche, 15, s.Fond, s.Style, s.Texte, true); return;
    }
}

bool LancerImpServicesRessources(uint8_t genre, bool requeteSeule) {
    // A mere query is answered yes for every kind, without opening a form or reading the screen.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpServicesRessources>(genre, DemandeServicesMontres(genre));
}

void InitialiserImpServicesRessources() {
    // Registers one print per kind under its key. g is captured by value, since the loop variable
    // changes and is gone when the function is called.
    for (uint8_t g = kListeParMatieres; g <= kListeParEleves; ++g)
        InscrireImpressionEcran(Decrire(g).Cle, [g](bool requeteSeule) { return LancerImpServicesRessources(g, requeteSeule); });
}

void FinaliserImpServicesRessources() {
    // The open form is closed first, then the five registrations are withdrawn under the same keys
    // that were used to make them.
    if (OuverteEcnImpServicesRessources) OuverteEcnImpServicesRessources->Close();
    for (uint8_t g = kListeParMatieres; g <= kListeParEleves; ++g) DesinscrireImpressionEcran(Decrire(g).Cle);
}

} // namespace tvl
