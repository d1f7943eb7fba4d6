/*
 * Prints either a list of classes, one line each, or the pupils of each class on pages of their
 * own, from one form with two modes. SurImpressionListe is the state nearly everything hangs on:
 * it picks the settings subtree, the column list, the number of title lines and the way a cell is
 * drawn, so settings are saved before it changes and loaded after. A print run first fills lignes_
 * through Remplir, then the report moves along those lines and the column callbacks draw the
 * current one. The base form holds this shared work, and the derived class supplies the resources,
 * their names and the cells of the list mode.
 */
#include "printouts/lists/EcnImpListeClasse.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <iterator>

#include "basefile/EnteteBase.h"
#include "controls/EtatFenetre.h"
#include "dialogs/ColonneFamille.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/NomsColonnesListes.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/ListeElevesTemporaire.h"
#include "people/pupils/ColonnesEleve.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TextesClasses.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

using namespace vcl;

namespace {

// Used twice, and both uses must agree: with the class form's height of 574, the panel starts at
// 30 and is 574 - 30 - 96 = 448 high, so it ends at 478, which is also 574 - 96, the top of the
// column list.
constexpr int kHauteurListeImpRessource = 96;

// A form keeps a reference to its description and not a copy, so a description must outlive every
// form built on it; this one has static lifetime. Its key serves both for the stored settings and
// for registering the print command.
const DescriptionImpListeRessource kDescriptionClasses{
    "impListeClasse", 628, 574, "EcnImpListeClasseTitreFenetre", "SurImpressionListeDesClasses", "ListeDesClasses",
    "ListeDesElevesParClasse", "EcnImpListeClasseLaListeDesClasses", "EcnImpListeClasseLaListeDesElevesParClasse",
    "EcnImpListeClasseListeDesClasses", "EcnImpListeClasseListeDesEleves", "EcnImpListeClasseTitreDocument",
    "TvlRepImpressionEspaceImpressionInsuffisant", 7, 12, kListeElevesClasses, true};

// Les colonnes de la liste des classes que le mode liste n'offre pas.
const char* const kClassesNonDisponibles[] = {"ColClasseNbrRet", "ColClasseFiliere", "ColClasseProfPrincipal2",
                                              "ColClasseOrientation", "ColClasseExamenScolaire"};

// The form built last and not yet destroyed, kept so that FinaliserImpListeClasse can close it;
// null when there is none.
TFicheImpListeClasse* OuverteEcnImpListeClasse = nullptr;

// Les listes de l'année entière le temps du remplissage : un élève sorti avant la période
// choisie est listé, avec ses dates dans l'année.
struct AnneeEntiereImpListeRessource {
    // Initialised before the constructor body runs, so it holds the value found on entry. The
    // destructor puts that value back rather than false, which keeps nested uses correct and also
    // covers an exit by exception.
    const bool avant = ListesElevesSurAnneeEntiere;
    AnneeEntiereImpListeRessource() { ListesElevesSurAnneeEntiere = true; }
    ~AnneeEntiereImpListeRessource() { ListesElevesSurAnneeEntiere = avant; }
};

} // namespace

// Turns a place in the catalogue into what the pupil mode shows there. The index in kPlaces is the
// code itself, so an entry cannot be inserted or moved without shifting those after it. Code 21,
// for example, gives "ColEleveOption1", while 0, 9, 10, a negative code or one from 33 up gives
// Aucun.
ColonneModeEleves ColonneModeElevesRessource(int code) {
    static const char* const kPlaces[] = {
        nullptr,     "Nom",     "Prenom",  "Naissance", "Sexe",      "Classe",     "Lieu",      "Nation",    "Majeur",
        nullptr,     nullptr,   "NoNation", "DateEntree", "DernEtb", "EtbPrece",   "Formation", "Redoubl",   "Groupes",
        nullptr,     nullptr,   "Options", "Option1",   "Option2",   "Option3",    "Option4",   "Option5",   "Option6",
        "Qualite",   "Statut",  "DernForma", "DernClasse", "CertifSecurite", "BrevetInfoInternet"};
    ColonneModeEleves c;
    // These two dates belong to the pupil's stay in the resource and not to a pupil column. Their
    // places in the table are null, so without these tests they would come out as Aucun and lose
    // their columns.
    if (code == 18) c.Genre = ColonneModeEleves::Entree;
    else if (code == 19) c.Genre = ColonneModeEleves::Sortie;
    else if (code > 0 && size_t(code) < std::size(kPlaces) && kPlaces[code]) {
        c.Genre = ColonneModeEleves::ColonneEleve;
        c.Nom = std::string("ColEleve") + kPlaces[code];
    }
    return c;
}

// With 30 lines a page, 37 lines leave 7 on the last page and need 23 more; 60 lines need none,
// and neither does an empty block. Testing parPage first also avoids a modulo by zero.
uint32_t LignesDeRemplissage(uint32_t lignes, uint32_t parPage) {
    if (parPage == 0 || lignes % parPage == 0) return 0;
    return parPage - lignes % parPage;
}

// Dates count in days. A pupil leaving on day 363 after the first day of the year gets a date, one
// leaving on day 364 or later gets an empty text, as does a date of zero or less.
std::string TexteDateSortieRessource(double sortie, double premierJourAnnee) {
    if (sortie <= 0 || sortie >= premierJourAnnee + 364) return {};
    return DateEnTexteCourt(sortie);
}

// Reads the selection, the rows shown and the pupil sort at the moment of the call. The form
// stores the result as a const member, so later changes on the screen do not alter the lists it
// prints.
DemandeImpListeRessource DemandeListeClasses() {
    return {ClassesSelectionnees(), LignesClassesMontrees(), TriAffichageEleves()};
}
DemandeImpListeRessource DemandeListeGroupes() {
    return {GroupesSelectionnes(), LignesGroupesMontrees(), TriAffichageEleves()};
}

// Builds the controls without placing or filling them, which FormShow does. Both column sets are
// created here, one per mode, so a change of mode only swaps which one is attached to the panel.
TFicheImpListeRessource::TFicheImpListeRessource(const DescriptionImpListeRessource& d, DemandeImpListeRessource demande,
                                                 QWidget* owner)
    : TForm(owner), Description(d), Demande(std::move(demande)) {
    QRVCLReport1.LignesFixes = 1;
    QRVCLReport1.CoeffHauteurLigne = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    ColonnesListe = std::make_unique<TColonnesImpressionListe>(this, *QRVCLImprimante1, d.GenreListe);
    ColonnesEleves = std::make_unique<TColonnesImpressionListe>(this, *QRVCLImprimante1, d.GenreEleves);
    LabelModeImpression = new QLabel(this);
    LabelModeImpression->setObjectName("LabelModeImpression");
    ComboBoxModeImpression = new QComboBox(this);
    ComboBoxModeImpression->setObjectName("ComboBoxModeImpression");
    RelierFicheImpression<TFicheImpListeRessource>(this);
    // Connected before the combo box has any entries, which is why FormShow has to block its
    // signals while filling it.
    QObject::connect(ComboBoxModeImpression, &QComboBox::currentIndexChanged, this, [this](int) { ComboBoxModeImpressionChange(); });
}

// Defined here and not in the header, where TColonnesImpressionListe is only declared: destroying
// the unique_ptr members needs the complete type.
TFicheImpListeRessource::~TFicheImpListeRessource() = default;

// The subtree follows SurImpressionListe at the time of the call, so the same panel settings go to
// one mode or the other depending on whether the flag has already been changed.
TProprietes* TFicheImpListeRessource::ArbreMode() const {
    return SousArbreProprietes(ObtenirProprietesImpression().ObtenirProprietes(Description.Cle),
                                      SurImpressionListe ? Description.ArbreListe : Description.ArbreEleves);
}

void TFicheImpListeRessource::ChargerProprietesModeListe() {
    // la zone imprimée que la mise en page calcule va à la liste du mode chargé, non à l'autre
    QRVCLImprimante1->ListeParametrable = Colonnes().Liste;
    QRVCLImprimante1->ChargerProprietes(ArbreMode(), false);
    // Set after the load, so that the name of the current base stands whatever the stored settings
    // contain.
    QRVCLImprimante1->SetA_NomEtablissement(ParametresBaseCourante().NomImprime.Texte());
}

// Stores the mode flag at the level of the print key, shared by both modes, and the panel settings
// in the subtree of the current mode. It must therefore run while SurImpressionListe still names
// the mode being left.
void TFicheImpListeRessource::SauverProprietesModeListe() {
    if (TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes(Description.Cle)) {
        TValeur v;
        ConstruireValeurBooleen(SurImpressionListe, v);
        arbre->Modifier(Description.DrapeauMode, v);
    }
    QRVCLImprimante1->SauverProprietes(ArbreMode());
}

// Les colonnes du mode montré : sa liste paramétrable liée au panneau et à son sélecteur.
void TFicheImpListeRessource::LierColonnes() {
    // The two column sets share one panel, so the other set is released and hidden before the
    // active one is attached and loaded. Call this after SurImpressionListe has its new value,
    // since Colonnes() depends on it.
    TColonnesImpressionListe& active = Colonnes();
    TColonnesImpressionListe& autre = SurImpressionListe ? *ColonnesEleves : *ColonnesListe;
    autre.Liberer();
    autre.Liste->hide();
    QRVCLImprimante1->ListeParametrable = active.Liste;
    active.Liste->SetBounds(4, Description.Hauteur - kHauteurListeImpRessource, Description.Largeur - 18,
                            kHauteurListeImpRessource - 4);
    active.Liste->show();
    active.ColonnesAuxTextes = true;
    active.Charger();
}

// The order matters: the mode flag is read first, because the settings tree, the column
// exclusions, the combo index and the column set are all chosen from it.
void TFicheImpListeRessource::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, Description.Largeur, Description.Hauteur,
                            TraduireCle(Description.TitreFenetre));
    // la liste déroulante des modes au-dessus du panneau, la liste paramétrable dessous
    constexpr int kHautModes = 30;
    LabelModeImpression->setGeometry(8, 6, 150, 20);
    LabelModeImpression->setText(win::ToQString(TraduireCle("EcnImpListeClasseModeImpression")));
    ComboBoxModeImpression->setGeometry(160, 4, 300, 22);
    QRVCLImprimante1->setGeometry(0, kHautModes, Description.Largeur, Description.Hauteur - kHautModes - kHauteurListeImpRessource);
    QRVCLImprimante1->SetBandeauTitreAffichage(Description.BandeauTitre);
    if (TProprietes* arbre = ObtenirProprietesImpression().ObtenirProprietes(Description.Cle)) {
        // List mode is the default on first use. The next line then stores that choice, so the key
        // exists from then on.
        SurImpressionListe = arbre->LireBooleen(Description.DrapeauMode, true);
        if (!arbre->Existe(Description.DrapeauMode)) arbre->AjouterBooleen(Description.DrapeauMode, SurImpressionListe);
        SousArbreProprietes(arbre, Description.ArbreListe);
        SousArbreProprietes(arbre, Description.ArbreEleves);
    }
    ChargerProprietesModeListe();
    QRVCLImprimante1->DefinirNombreSelection(int32_t(NombreSelection()), true);
    QRVCLImprimante1->DefinirNombreExtraction(int32_t(NombreExtraction()), true);
    QRVCLImprimante1->DefinirNombreTout(int32_t(NombreTout()), true);
    if (SurImpressionListe) InitialiserColonnes();
    {
        // Filling a combo box emits currentIndexChanged. If the form opens in pupil mode, adding
        // the first entry would move the index to 0, and ComboBoxModeImpressionChange would take
        // that for a choice by the user and switch to list mode.
        const QSignalBlocker bloque(ComboBoxModeImpression);
        ComboBoxModeImpression->clear();
        for (const char* cle : {Description.ChoixListe, Description.ChoixEleves})
            ComboBoxModeImpression->addItem(win::ToQString(TraduireCle(cle)));
        // Index 0 is the list mode and 1 the pupil mode; ComboBoxModeImpressionChange reads the
        // index by the same rule, so the entries must be added in that order.
        ComboBoxModeImpression->setCurrentIndex(SurImpressionListe ? 0 : 1);
    }
    LierColonnes();
}

// Saves the panel settings before the columns are released. This is also what records the final
// mode, since a change of mode saves the flag of the mode it leaves.
void TFicheImpListeRessource::FormClose() {
    SauverProprietesModeListe();
    ColonnesListe->Liberer();
    ColonnesEleves->Liberer();
}

void TFicheImpListeRessource::ComboBoxModeImpressionChange() {
    const bool liste = ComboBoxModeImpression->currentIndex() == 0;
    // Choosing the mode already shown does nothing, which avoids a needless save and reload.
    if (liste == SurImpressionListe) return;
    // Save, change the flag, then load. With the flag changed first, the panel's settings for the
    // old mode would be written into the subtree of the new one.
    SauverProprietesModeListe();
    SurImpressionListe = liste;
    ChargerProprietesModeListe();
    if (SurImpressionListe) InitialiserColonnes();
    LierColonnes();
}

void TFicheImpListeRessource::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true,
                             TraduireCle(SurImpressionListe ? Description.TitrePageListe : Description.TitrePageEleves));
    // The exclusions proper to the derived form come after the general availability, so that they
    // have the last word.
    AppliquerDisponibiliteColonnes();
    if (SurImpressionListe) InitialiserColonnes();
}

void TFicheImpListeRessource::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// Runs one print or preview and keeps its full outcome in DernierPassage, returning only whether
// it printed. The lines are produced by the callback because the padding in Remplir needs the
// number of lines per page.
bool TFicheImpListeRessource::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(Description.TitreDocument);
    // List mode has a single line of column titles. Pupil mode has three fixed lines: 0 and 1 for
    // the banner with the resource's name, 2 for the column titles. The column callback relies on
    // these same numbers.
    p.LignesFixes = SurImpressionListe ? 1 : 3;
    p.CleEspaceInsuffisant = Description.EspaceInsuffisant;
    p.Remplir = [this](uint32_t parPage) { Remplir(parPage); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// Fills lignes_ for the resources ticked in the panel, in the order Ressources gives them. List
// mode writes one line per resource and has no use for parPage; pupil mode writes one block per
// resource, padded to whole pages.
void TFicheImpListeRessource::Remplir(uint32_t parPage) {
    const std::vector<LigneTriRessource> ressources = Ressources(RessourceCochee(*QRVCLImprimante1));
    if (SurImpressionListe) {
        for (const LigneTriRessource& r : ressources) {
            LigneImpListeRessource& l = lignes_.Nouvelle();
            l.Ressource = r.Numero;
            l.Effectif = r.Effectif;
            lignes_.Ajouter();
        }
        return;
    }
    // chaque ressource sur une page neuve : ses élèves de l'année dans l'ordre de la liste des élèves
    // de l'écran (sa colonne de tri et son sens ; les noms sans elle), la page complétée
    const AnneeEntiereImpListeRessource annee;
    const double premier = PremiereDateAnneeRelations();
    const TriElevesMontre& tri = Demande.TriEleves;
    // The screen's sort applies only if it came from the same kind of pupil list and names a
    // column; a sort left by another kind of list is ignored.
    const bool triEcran = tri.Genre == Description.GenreListeEleves && !tri.ColonneTri.empty();
    for (const LigneTriRessource& r : ressources) {
        ContexteListeEleves contexte;
        if (triEcran) contexte.ColonneTri = tri.ColonneTri;
        ListeElevesConstruire(contexte, Description.GenreListeEleves, {r.Numero}, false);
        if (triEcran) contexte.Decroissant = tri.Decroissant;
        const std::vector<LigneListeElevesTemporaire> eleves = ListeElevesLignes(contexte);
        // Counts the lines really added, not the size of the pupil list: entries without a pupil
        // number are skipped, and counting them would make the padding too short and shift every
        // following block off its page start.
        uint32_t faites = 0;
        for (const LigneListeElevesTemporaire& e : eleves) {
            const uint32_t eleve = ListeElevesNumeroEleve(e);
            if (!eleve) continue;
            LigneImpListeRessource& l = lignes_.Nouvelle();
            l.Ressource = r.Numero;
            l.Eleve = eleve;
            l.HorsPeriode = e.Absent;
            // l'entrée d'une classe jamais avant le premier jour de l'année
            l.Entree = Description.GenreListeEleves == kListeElevesClasses ? std::max(e.Debut, premier) : e.Debut;
            l.Sortie = e.Fin;
            lignes_.Ajouter();
            ++faites;
        }
        ListeElevesLiberer(contexte);
        // With 30 lines a page, a class of 28 pupils gets 2 filler lines. A class without pupils
        // gets neither lines nor padding, so it has no page at all.
        for (uint32_t i = LignesDeRemplissage(faites, parPage); i > 0; --i) {
            // A filler line carries the resource but no pupil number, and DessinerCelluleEleve
            // draws nothing for it.
            lignes_.Nouvelle().Ressource = r.Numero;
            lignes_.Ajouter();
        }
    }
}

// The code is the position of the name in the catalogue table of the current mode. The switch in
// CelluleListe and the table in ColonneModeElevesRessource rest on these positions, so reordering
// the catalogue would change what they print. An unknown name gives -1, and the mask keeps the
// rest within 0 to 127.
int TFicheImpListeRessource::CodeColonne(const std::string& nom) const {
    const TableColonnes t = TableDuGenre(SurImpressionListe ? Description.GenreListe : Description.GenreEleves);
    for (size_t i = 0; i < t.Nombre; ++i)
        if (nom == t.Colonnes[i].Nom) return int(i) & 0x7F;
    return -1;
}

// Rebuilds the band's columns from the column list of the current mode, whose columns are numbered
// from 1. Columns without content are passed over, so the printed ones close up.
void TFicheImpListeRessource::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    colonnesImprimees_ = 0;
    if (QRVCLReport1.PageEnCours == 0) return;
    TQRVCLListeParametrable* liste = Colonnes().Liste;
    for (int32_t i = 1; i <= liste->NombreColonnesImprimees(); ++i) {
        std::string nom;
        liste->DonnerCodeColonne(i, nom);
        const int code = CodeColonne(nom);
        // une colonne sans routine (la fictive, pupille et orphelin des élèves, celles que le mode
        // liste n'imprime pas) : aucune colonne, aucun vide
        if (code <= 0 || (SurImpressionListe ? !ColonneListeImprimee(code)
                                             : ColonneModeElevesRessource(code).Genre == ColonneModeEleves::Aucun))
            continue;
        // Counts only the columns added to the band; DessinerBandeau uses this as its last column,
        // so counting a skipped one would stretch the banner past the table.
        ++colonnesImprimees_;
        // The callback runs later, when cells are drawn, so it captures the code and the name by
        // value: both are local to this turn of the loop.
        bande->AjouterColonne(0, 255, liste->DonnerLargeurColonne(i),
                              [this, code, nom](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& r) {
                                  if (etat.LigneTitre) {
                                      const int32_t titre = SurImpressionListe ? 0 : 2;
                                      if (!SurImpressionListe && ligne == 0) DessinerBandeau(b, c, r);
                                      if (ligne == titre) Colonnes().DessinerTitre(b, c, r, nom);
                                      return;
                                  }
                                  // No data line behind this cell: Courante() must not be read.
                                  if (!etat.LigneLue || !lignes_.Existe()) return;
                                  if (!SurImpressionListe) {
                                      DessinerCelluleEleve(code, b, c, r);
                                      return;
                                  }
                                  const CelluleImpListeRessource cellule = CelluleListe(code, lignes_.Courante());
                                  b.DessinerCellule(c, r, cellule.Texte, cellule.Format, 15, clWhite, 0, cellule.Encre, true);
                              });
    }
}

// Only moves the cursor in lignes_; the cell callbacks and the banner then take their data from
// Courante().
bool TFicheImpListeRessource::QRVCLReport1Lire(uint32_t ligne) {
    lignes_.Lire(ligne);
    return false;
}

// Le bandeau du mode élèves, sur toutes les colonnes et les deux premières lignes : le nom de la
// ressource de la première ligne de la page (le rapport s'y est placé avant les titres).
void TFicheImpListeRessource::DessinerBandeau(TQRVCLBande& b, TCanvas& c, TRect& rect) {
    if (!lignes_.Existe()) return;
    // A copy, because the next two calls widen it to all the columns and to both banner lines,
    // while the caller's rectangle stays that of its cell.
    TRect r = rect;
    b.CalculerPositionColonnes(r, 1, colonnesImprimees_);
    b.CalculerPositionLignes(r, 0, 1);
    b.DessinerCellule(c, r, NomRessource(lignes_.Courante().Ressource), DT_LEFT | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
}

// Draws one pupil cell by moving the pupil table to the record and reading the column from there.
// The position guard must come before the move. A filler line or a missing record draws nothing,
// whereas an empty value still draws its cell.
void TFicheImpListeRessource::DessinerCelluleEleve(int code, TQRVCLBande& b, TCanvas& c, TRect& rect) {
    const LigneImpListeRessource& l = lignes_.Courante();
    if (!l.Eleve) return;
    TTableStockage* eleves = UniteEleves().Table();
    if (!eleves) return;
    TPositionSauvee garde(eleves);
    if (!StockageAllerAuRecord(eleves, l.Eleve)) return;
    std::string texte;
    const ColonneModeEleves colonne = ColonneModeElevesRessource(code);
    if (colonne.Genre == ColonneModeEleves::Entree) {
        if (l.Entree > 0) texte = DateEnTexteCourt(l.Entree);
    } else if (colonne.Genre == ColonneModeEleves::Sortie) {
        texte = TexteDateSortieRessource(l.Sortie, PremiereDateAnneeRelations());
    } else if (const int numero = NumeroColonneEleve(colonne.Nom); numero >= 0) {
        TexteColonneEleve(numero, texte);
    }
    b.DessinerCellule(c, rect, texte, DT_LEFT | DT_TOP, 15, clWhite, 0, clBlack, true);
}

// ---- Les classes ------------------------------------------------------------------------------

TFicheImpListeClasse::TFicheImpListeClasse(QWidget* owner) : TFicheImpListeClasse(DemandeListeClasses(), owner) {}

// Sets Erreur when the class view is shown and holds no active class. The open-form pointer is set
// last, once the base form is built.
TFicheImpListeClasse::TFicheImpListeClasse(DemandeImpListeRessource demande, QWidget* owner)
    : TFicheImpListeRessource(kDescriptionClasses, std::move(demande), owner) {
    setObjectName("FicheImpListeClasse");
    if (SelectionRessources.Genre == kVueRessourceClasses && ClassesCompterActives() == 0)
        Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpListeClasse = this;
}

TFicheImpListeClasse::~TFicheImpListeClasse() {
    // Cleared only if it still points here: a form built later may have taken the place, and must
    // stay known to FinaliserImpListeClasse.
    if (OuverteEcnImpListeClasse == this) OuverteEcnImpListeClasse = nullptr;
}

// "Tout" rebuilds the table of classes and leaves the captured lists aside. The other two choices
// keep the order of the captured list and drop the numbers whose record can no longer be read.
std::vector<LigneTriRessource> TFicheImpListeClasse::Ressources(TRessourceImpression ressource) const {
    if (ressource == TRessourceImpression::Tout) return ReconstruireTableTriClasses(false);
    const std::vector<uint32_t>& numeros =
        ressource == TRessourceImpression::Selection ? Demande.Selection : Demande.Montrees;
    std::vector<LigneTriRessource> v;
    for (const uint32_t n : numeros)
        if (LireEnregistrement<Classe>(n)) v.push_back({n, EffectifClassePeriode(n)});
    return v;
}

uint32_t TFicheImpListeClasse::NombreTout() const { return ClassesCompterActives(); }
uint32_t TFicheImpListeClasse::NombreSelection() const { return uint32_t(Demande.Selection.size()); }
uint32_t TFicheImpListeClasse::NombreExtraction() const { return uint32_t(Demande.Montrees.size()); }

std::string TFicheImpListeClasse::NomRessource(uint32_t ressource) const {
    const auto r = LireEnregistrement<Classe>(ressource);
    return r ? r->Nom.Texte() : std::string();
}

// Called whenever list mode loads or initialises its settings, so these columns are switched off
// again each time.
void TFicheImpListeClasse::InitialiserColonnes() {
    for (const char* nom : kClassesNonDisponibles) ModifierDrapeauxColonneListe(Description.GenreListe, nom, false, 3);
}

// The codes accepted here must match the cases of CelluleListe. One accepted without a case would
// print an empty column, and a case not accepted here would never be reached from the report.
bool TFicheImpListeClasse::ColonneListeImprimee(int code) const {
    // le taux d'absences, les retards, le second professeur principal, l'orientation et l'examen
    // n'ont pas de cellule
    switch (code) {
    case 1: case 4: case 5: case 6: case 7: case 8: case 10: case 11: case 12: case 15: return true;
    default: return false;
    }
}

// Works on the current record of the class table, so the position guard and the move to the record
// come before ClasseCourante() is read. If the table or the record is missing, the default empty
// cell is returned.
CelluleImpListeRessource TFicheImpListeClasse::CelluleListe(int code, const LigneImpListeRessource& l) const {
    CelluleImpListeRessource cellule;
    TTableStockage* t = UniteClasses().Table();
    if (!t) return cellule;
    TPositionSauvee garde(t);
    if (!StockageAllerAuRecord(t, l.Ressource)) return cellule;
    const Classe& classe = ClasseCourante();
    std::string& texte = cellule.Texte;
    switch (code) {
    case 1: {
        texte = classe.Nom.Texte();
        const double debut = PremiereDateAnneeRelations(), fin = debut + 364;
        // historique en bleu, sans élève sur l'année en rouge
        cellule.Encre = classe.Historique ? clBlue : ClasseCompterEleves(debut, fin) ? clBlack : clRed;
        break;
    }
    case 4:
        // Uses the headcount stored when the lines were filled, not a new count at drawing time.
        texte = std::to_string(l.Effectif);
        cellule.Format = DT_RIGHT | DT_VCENTER;
        break;
    case 5:
        if (TTableStockage* n = UniteNiveaux().Table()) {
            // The level table is moved as well, so it has its own guard. A class whose level is
            // zero or not found keeps an empty cell.
            TPositionSauvee gn(n);
            if (classe.Niveau && StockageAllerAuRecord(n, classe.Niveau)) NiveauDonnerLibelle(true, texte);
        }
        break;
    case 6: LireFiliereClasseCourante(true, texte); break;
    case 7: RecupererLibelleGenrePeriodes(classe.GenreNotation, texte); break;
    case 8: LireProfesseursPrincipauxClasseCourante(texte); break;
    case 10:
        // A historic class shows neither this nor the council date below: both cells stay empty.
        if (!classe.Historique) LireNomMaquetteReleveClasse(l.Ressource, texte);
        break;
    case 11: LireBulletinClasseCourante(AffichagePeriodes.Selection, texte); break;
    case 12:
        if (!classe.Historique) LireDateConseilClasseCourante(AffichagePeriodes.Selection, texte);
        break;
    case 15: RecupererLibelleColonneFamille(texte); break;
    default: break;
    }
    return cellule;
}

bool LancerImpListeClasse(bool requeteSeule) {
    // A mere query gets true without any form being opened.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpListeClasse>(DemandeListeClasses());
}

void InitialiserImpListeClasse() { InscrireImpressionEcran(kDescriptionClasses.Cle, LancerImpListeClasse); }

void FinaliserImpListeClasse() {
    // The form is closed before the command is withdrawn, and the key must be the one given to
    // InscrireImpressionEcran.
    if (OuverteEcnImpListeClasse) OuverteEcnImpListeClasse->Close();
    DesinscrireImpressionEcran(kDescriptionClasses.Cle);
}

} // namespace tvl
