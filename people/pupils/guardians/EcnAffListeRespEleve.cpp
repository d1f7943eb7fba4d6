/*
 * Builds and shows the pupils attached to the selected guardians, and opens a pupil's record on
 * request. ElevesDuResponsableConstruire goes from the selected references to the guardians'
 * records and then to their pupils, and AjouterEleveDuResponsable inserts these into a vector kept
 * sorted and without duplicates. The list control draws from that vector by row number, so after a
 * rebuild its row count has to be set again, as SurPoser and SurActualiser do. The anchoring
 * object near the end holds the form and runs these steps when the page is placed, refreshed,
 * resized or removed.
 */
#include "people/pupils/guardians/EcnAffListeRespEleve.h"

#include <QTabWidget>
#include <algorithm>

#include "controls/EtatFenetre.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/Ressources.h"
#include "controls/VclDessin.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

namespace {

constexpr uint32_t kFormatEcnAffListeRespEleve = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
// La largeur de la page par classe de largeur de la fenêtre (1 à 10).
constexpr int kLargeurs[10] = {200, 200, 200, 200, 200, 200, 200, 200, 200, 200};

// Kept sorted by Comparer with no two equal entries; the binary search in
// AjouterEleveDuResponsable depends on that order, so insert through it and not with push_back.
std::vector<LigneEleveDuResponsable> gLignesEcnAffListeRespEleve;
// Le curseur de la table des lignes (à partir de 1, 0 sans ligne) et sa copie sauvée.
int gCourante = 0, gSauvee = 0;

// The cut counts bytes. The texts are compared as Windows-1252, where one byte is one character,
// so no letter is split.
std::string Tronquer(const std::string& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

// L'ordre de l'index unique : nom et prénom dans l'ordre sans casse de la base, puis date de naissance.
int Comparer(const LigneEleveDuResponsable& a, const LigneEleveDuResponsable& b) {
    // The first difference decides. Two namesakes born on different days tie on the first two
    // tests and are separated by the date, so both keep a line.
    if (const int c = win::CompareIgnoreCase1252(a.Nom, b.Nom); c != 0) return c;
    if (const int c = win::CompareIgnoreCase1252(a.Prenom, b.Prenom); c != 0) return c;
    return ComparerDeuxReels(a.Naissance, b.Naissance);
}

// La ligne de la table devient courante et son élève l'élève courant ; False hors bornes.
bool AllerALigneEcnAffListeRespEleve(int ligne) {
    if (ligne < 1 || size_t(ligne) > gLignesEcnAffListeRespEleve.size()) return false;
    gCourante = ligne;
    // gCourante has already moved when the record cannot be reached, so rely on the result and not
    // on the cursor to know that the current pupil is the row's.
    return UniteEleves().Table() && StockageAllerAuRecord(UniteEleves().Table(), gLignesEcnAffListeRespEleve[size_t(ligne) - 1].Eleve);
}

int LigneDeLaListe(const TVyxCustomList* liste, int row) { return row - liste->FixedRows() + 1; }

// Reads the vector alone, so this routine does not itself move the pupils table while painting.
void DessinerEleveDuResponsable(TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
    vcl::TCanvas& c = liste->Canvas();
    const int ligne = LigneDeLaListe(liste, row);
    if (ligne < 1 || size_t(ligne) > gLignesEcnAffListeRespEleve.size()) return;
    const LigneEleveDuResponsable& e = gLignesEcnAffListeRespEleve[size_t(ligne) - 1];
    // Five texts for five slices of 19 pixels: 5 x 19 = 95, the row height set in the constructor,
    // so the two values must change together. A birth date of 0 leaves the label alone.
    const std::string textes[5] = {e.Nom + " " + e.Prenom, "N\xE9 le : " + (e.Naissance > 0 ? DateEnTexteCourt(e.Naissance) : std::string()), "Classe : " + e.Classes,
                                   "N\xB0 : " + e.NumeroNational, e.Redoublant ? "Redoublant" : ""};
    for (int i = 0; i < 5; ++i) {
        // An empty text leaves its slice blank; the others keep their place because the position
        // comes from i. For i = 2 the slice runs from Top + 38 to Top + 57.
        if (textes[i].empty()) continue;
        const vcl::TRect l = vcl::Rect(r.Left, r.Top + 19 * i, r.Right, r.Top + 19 * (i + 1));
        DessinerTexteCellule(c, l, 5, 0, textes[i], kFormatEcnAffListeRespEleve);
    }
}

// The column's edit callback serves as the opening action: no input field appears, the row's pupil
// is opened instead.
void EditerEleveDuResponsable(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    OuvrirEleveDuResponsable(LigneDeLaListe(liste, row));
}

} // namespace

// Creates the panels and wires the list, but declares no column: SurCreer calls DeclarerColonne
// once the form exists.
TFicheAffichageListeRespEleve::TFicheAffichageListeRespEleve(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageListeRespEleve");
    PanelListeRespEleve = vcl::Child<TVyxPanel>(this, "PanelListeRespEleve");
    PanelListeRespEleve->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreListeRespEleve = vcl::Child<TVyxPanel>(PanelListeRespEleve, "PanelTitreListeRespEleve").Color(vcl::clWhite);
    PanelTitreListeRespEleve->Font().SetStyle(vcl::fsBold);
    PanelTitreListeRespEleve->SetCaption(TraduireCle("EcnAffListeRespEleveElevesDuResponsable"));
    ListeEleves = vcl::Child<TVyxSortedStringList>(PanelListeRespEleve, "ListeEleves");
    auto* l = ListeEleves->Liste;
    l->SetFixedRows(0);
    l->SetFixedCols(0);
    l->SetDefaultRowHeight(95);
    l->SetVyxOptions(AvecModification | SansSelection);
    // Goes through FicheListeRespEleve() rather than a captured pointer, so a call arriving while
    // no form is anchored returns false.
    ListeEleves->SurAccederAuPremier = [](vcl::TObject*, TListCoord c) {
        return FicheListeRespEleve() && AllerALigneEcnAffListeRespEleve(LigneDeLaListe(FicheListeRespEleve()->ListeEleves->Liste, c.Y));
    };
    ListeEleves->SurAvancer = ListeEleves->SurAccederAuPremier;
    // A single saved value: a second save before the restore replaces the first. Restoring brings
    // back the line number, not the position of the pupils table.
    ListeEleves->SurSauverPointeurs = [](vcl::TObject*) { gSauvee = gCourante; };
    ListeEleves->SurRestaurerPointeurs = [](vcl::TObject*) { gCourante = gSauvee; };
    l->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) { ListeElevesMouseMove(x, y); };
    PanelListeRespEleve->Hide();
}

TFicheAffichageListeRespEleve::~TFicheAffichageListeRespEleve() = default;

// The columns are removed first, so a repeated call does not double the single column.
void TFicheAffichageListeRespEleve::DeclarerColonne() {
    ListeEleves->SupprimerColonnes();
    // un professeur connecté voit les élèves mais ne les ouvre pas d'ici
    ListeEleves->AjouterColonne("1", 188, nullptr, nullptr, DessinerEleveDuResponsable,
                                ModeEnseignant() ? TEditionColonne() : TEditionColonne(EditerEleveDuResponsable), "");
}

// Shows the double-click pointer over rows that hold a pupil. A teacher leaves at once, since
// opening is refused to them.
void TFicheAffichageListeRespEleve::ListeElevesMouseMove(int x, int y) {
    if (ModeEnseignant()) return;
    auto* l = ListeEleves->Liste;
    TInfosDessin i;
    l->CalculerInfosDessin(i);
    const TListCoord c = l->CalculerCelluleDuPoint(x, y, i);
    const int ligne = c.X >= 0 && y < i.EtendueY ? LigneDeLaListe(l, c.Y) : 0;
    l->SetCursor(ligne >= 1 && size_t(ligne) <= gLignesEcnAffListeRespEleve.size() ? vcl::TCursor(crDoubleClic) : vcl::crDefault);
}

// ---- Les lignes

bool AjouterEleveDuResponsable() {
    // Works on the current record of the pupils table, so the caller must have placed it. Without
    // a table or a current record, nothing is added.
    TTableStockage* te = UniteEleves().Table();
    if (!te || StockageNumeroRecordCourant(te) == 0) return false;
    const Eleve& e = EleveCourant();
    LigneEleveDuResponsable l;
    l.Eleve = StockageNumeroRecordCourant(te);
    // Cut before the comparison below, so two pupils are told apart on these shortened names and
    // the birth date.
    l.Nom = Tronquer(e.Nom.Texte(), 25);
    LirePrenomNormaliseEleveCourant(l.Prenom);
    l.Prenom = Tronquer(l.Prenom, 25);
    l.Naissance = e.DateNaissance;
    l.NumeroNational = Tronquer(e.NumeroNational.Texte(), 13);
    l.Redoublant = e.AnneeCourante.Redoublant ? 1 : 0;
    // The class is looked up from the first day of the year to that day + 364, which makes 365
    // days with both ends counted.
    const double premier = PremiereDateAnneeRelations();
    LireNomClasseEleveEntreDates(l.Eleve, l.Classes, premier, premier + 364);
    l.Classes = Tronquer(l.Classes, 30);
    // Finds the first line that does not sort before the new one. If it is equal, the pupil is a
    // duplicate; if not, this is the place that keeps the vector sorted.
    const auto place = std::lower_bound(gLignesEcnAffListeRespEleve.begin(), gLignesEcnAffListeRespEleve.end(), l,
                                        [](const LigneEleveDuResponsable& a, const LigneEleveDuResponsable& b) { return Comparer(a, b) < 0; });
    // l'index unique refuse une seconde ligne de mêmes nom, prénom et date de naissance
    if (place != gLignesEcnAffListeRespEleve.end() && Comparer(*place, l) == 0) return false;
    gLignesEcnAffListeRespEleve.insert(place, std::move(l));
    return true;
}

void ElevesDuResponsableConstruire() {
    gLignesEcnAffListeRespEleve.clear();
    // Emptied before the early return, so another resource view or an unopened table leaves an
    // empty list and not the previous pupils.
    gCourante = gSauvee = 0;
    TTableStockage* tr = UniteResponsables().Table();
    TTableStockage* te = UniteEleves().Table();
    if (VueRessourceCourante != kVueRessourceResponsables || !tr || !te) return;
    // The walk moves both tables, so both positions are held for its whole length.
    TPositionSauvee gardeR(tr), gardeE(te);
    const LongSet& choisis = SelectionRessources[kVueRessourceResponsables].Ensemble();
    for (uint32_t i = 1; i <= choisis.Nombre; ++i) {
        uint32_t rang = 0;
        // The reference carries the record number and the rank in it. Selecting both guardians of
        // one record walks the same pupils twice; the refusal of duplicates keeps one line for
        // each.
        const uint32_t fiche = DecoderReferenceResponsable(choisis[i], rang);
        if (fiche == 0 || !StockageAllerAuRecord(tr, fiche)) continue;
        // The callback returns false even after a refused duplicate, so the walk goes on to the
        // next pupil.
        ResponsablesParcourirEleves(
            [](void*) {
                AjouterEleveDuResponsable();
                return false;
            },
            nullptr);
    }
}

const std::vector<LigneEleveDuResponsable>& ElevesDuResponsable() { return gLignesEcnAffListeRespEleve; }

void OuvrirEleveDuResponsable(int ligne) {
    if (ModeEnseignant() || ligne < 1 || size_t(ligne) > gLignesEcnAffListeRespEleve.size()) return;
    // Copied before the selection and the tab change: leaving the page runs SurRetirer, which
    // empties the vector this number comes from.
    const uint32_t eleve = gLignesEcnAffListeRespEleve[size_t(ligne) - 1].Eleve;
    ViderSelectionEleves();
    SelectionRessources[kVueRessourceEleves].Remplacer(eleve);
    // l'onglet des données déjà ouvert passe à sa page des élèves, comme par un clic sur son onglet
    if (TFicheDonnees* f = FicheDonnees()) f->OngletDonnees->setCurrentIndex(kPageEleves);
    else SelectionnerOnglet(kOngletDonnees, kPageEleves, true);
    if (DonneeEleveAncree() && SousVueDonneeEleveCourante != kSousVueFiches) ChoisirSousVueDonneeEleve(kSousVueFiches, 1);
    AdapterTailleEcran(true);
}

// ---- L'ancrage

namespace {

// The lambda is called on the spot, during static initialisation, and returns the filled
// description; the functions below merely pass their calls to it.
TEcranAncre<TFicheAffichageListeRespEleve> ecranListeRespEleve = [] {
    using F = TFicheAffichageListeRespEleve;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelListeRespEleve};
    e.MasquerAuRetour = e.MontrerAuRetour = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.DeclarerColonne(); };
    // The lines come first, because the row count given to the list is read from the vector.
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        ElevesDuResponsableConstruire();
        f.ListeEleves->DefinirNombreLignes(int(gLignesEcnAffListeRespEleve.size()), 2, 0);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.PanelListeRespEleve->Show();
        DisposerListeRespEleve();
    };
    e.SurRetirer = [](F&) {
        gLignesEcnAffListeRespEleve.clear();
        gCourante = gSauvee = 0;
    };
    e.SurActualiser = [](F& f, int32_t) {
        ElevesDuResponsableConstruire();
        f.ListeEleves->DefinirNombreLignes(int(gLignesEcnAffListeRespEleve.size()), 2, 0);
        // The row count may stay the same while the pupils differ, three before and three others
        // after, so a repaint is asked for explicitly.
        f.ListeEleves->Invalidate();
        RedimensionnerVueCourante();
    };
    // A host 500 pixels high gives a panel of 480, a title from 0 to 19 and a list of 461 below
    // it. The max calls keep a very low host from giving negative heights.
    e.SurRedimensionner = [](F& f, QWidget* hote) {
        const int w = LargeurListeRespEleve();
        const int h = std::max(0, hote->height() - 20);
        f.PanelListeRespEleve->SetBounds(0, 0, w, h);
        f.PanelTitreListeRespEleve->SetBounds(0, 0, w, 19);
        f.ListeEleves->SetBounds(0, 19, w, std::max(0, h - 19));
    };
    return e;
}();

} // namespace

void AttacherListeRespEleve(QWidget* hote) { ecranListeRespEleve.Afficher(hote); }
void DetacherListeRespEleve() { ecranListeRespEleve.Retirer(); }

void ActualiserListeRespEleve(bool reconstruire) {
    if (reconstruire) ecranListeRespEleve.Actualiser();
}

int LargeurListeRespEleve() {
    // Class 1 stands in when the main window has no layout yet. The clamp keeps the index between
    // 0 and 9: class 0 reads the first entry, class 12 the last.
    const int classe = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    return kLargeurs[std::clamp(classe, 1, 10) - 1];
}

void DisposerListeRespEleve() { ecranListeRespEleve.Redimensionner(); }

bool ListeRespEleveAncree() { return ecranListeRespEleve.Affichee(); }
TFicheAffichageListeRespEleve* FicheListeRespEleve() { return ecranListeRespEleve.FicheAffichee(); }

void FinaliserListeRespEleve() { ecranListeRespEleve.Finaliser(); }

} // namespace tvl
