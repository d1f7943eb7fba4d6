/*
 * Opens one shared selection window for many kinds of choice. An entry takes the window if it is
 * free, prepares it for a numbered genre, declares the columns with their drawing functions, sets
 * the list options and runs it. Ordinary genres read their rows from the work table
 * TableSelection, while genre 0 has no such rows and draws from the line number alone. The answer
 * is either read afterwards with LignesChoisies, ElementsChoisis or ElementsCoches, or returned
 * through a reference. Because window, work table and genre options are shared, an entry sets what
 * it depends on before each run.
 */
#include "dialogs/EntreesSelection.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basefile/FamillesTables.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"
#include "controls/NotesPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "dialogs/FicheSelection.h"
#include "dialogs/GenresSelection.h"
#include "objectdb/Traduction.h"
#include "people/FicheServices.h"
#include "tables/notes/ListeServices.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/web/TvlCategories.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/structure/SelectionPeriodes.h"
#include "basefile/EnteteBase.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/services/ServicesParcours.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/orientation/ChoixOrientation.h"
#include "tables/orientation/SaisieOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlFormationsOrientation.h"
#include "tables/orientation/TvlNature.h"
#include "tables/orientation/TvlOption.h"
#include "tables/orientation/TvlOrientation.h"

namespace tvl {


namespace {

using vcl::TRect;
constexpr uint32_t kFormatEntreesSelection = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr vcl::TColor kBleuCiel = 0xF0CAA6; // le bleu ciel des rubriques

TFicheSelection* F_EntreesSelection() { return FicheSelectionUnique(); }
TVyxSortedStringList* L_EntreesSelection() { return F_EntreesSelection()->ListeSelection; }

// This is a reference to the table's current record, so it must be read while the cursor is on the
// wanted record. Take a copy if the cursor is to move first.
template <class T> T& RecEntreesSelection(TUniteTable& u) { return EnregistrementCourant<T>(u.Table()); }

// La ligne de la table de travail d'une ligne de grille.
bool AllerALigneEntreesSelection(TVyxCustomList* liste, int row) { return AllerALigneSelection(row - liste->FixedRows() + 1); }

// Le fond et la couleur du texte d'une cellule : blanc sur la sélection, noir sinon.
void PreparerCelluleEntreesSelection(TVyxCustomList* liste, const TRect& r, TListVyxDrawState etat, vcl::TColor fond = vcl::clWhite) {
    // This resets brush, ink and style together, so a cell does not inherit the bold or red left
    // by the cell drawn before it. Cell functions call it first and then change only what differs.
    auto& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : fond;
    c.FillRect(r);
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    c.Font.SetStyle(0);
}

void TexteEntreesSelection(TVyxCustomList* liste, const TRect& r, const std::string& t, int marge = 2, int haut = 0) {
    DessinerTexteCellule(liste->Canvas(), r, marge, haut, t, kFormatEntreesSelection);
}

// « Aucun » ou « Aucune » en gras italique.
void TexteAucun(TVyxCustomList* liste, const TRect& r, const char* cle, int marge = 2) {
    // The style stays set after the call, which is harmless to the next cell because
    // PreparerCelluleEntreesSelection clears it.
    liste->Canvas().Font.SetStyle(vcl::fsBold | vcl::fsItalic);
    TexteEntreesSelection(liste, r, TraduireCle(cle), marge, 1);
}

// Une cellule qui lit l'enregistrement de sa ligne dans sa table, le curseur de la table gardé.
template <class Dessin>
TDessinColonne CelluleTable(TUniteTable& (*unite)(), Dessin dessin) {
    // The wrapper paints the background, finds the work row, then moves the table to the element
    // and calls dessin. The background comes first so that a row or table that cannot be reached
    // still leaves a clean empty cell.
    return [unite, dessin](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) {
        PreparerCelluleEntreesSelection(liste, r, etat);
        if (!AllerALigneEntreesSelection(liste, row)) return;
        // The row is copied by value, so dessin keeps its own values even if the work table moves
        // while it draws.
        const LigneSelection ligne = LigneSel();
        TUniteTable& u = unite();
        if (!u.Table()) return;
        TPositionSauvee garde(u.Table());
        // Element 0 is not looked up and gives trouve false, yet dessin is still called. That lets
        // a drawing function write a "none" line, provided it tests l.Element before giving up on
        // trouve.
        const bool trouve = ligne.Element != 0 && StockageAllerAuRecord(u.Table(), ligne.Element);
        dessin(liste, col, r, etat, ligne, trouve);
    };
}

// Une cellule d'une liste fixe : la ligne de données depuis 0.
TDessinColonne CelluleFixe(std::function<std::string(int ligne)> texte, int marge = 2, bool gras = false) {
    return [texte, marge, gras](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        PreparerCelluleEntreesSelection(liste, r, etat);
        if (gras) liste->Canvas().Font.SetStyle(vcl::fsBold);
        TexteEntreesSelection(liste, r, texte(row - liste->FixedRows()), marge);
    };
}

void ColonneEntreesSelection(const std::string& nom, int largeur, TDessinColonne cellule, bool valider = false,
             TDessinColonne titre = nullptr) {
    // With valider, activating a cell of the column validates the window. Without it the column
    // gets an empty routine and the choice is confirmed by other means.
    L_EntreesSelection()->AjouterColonne(nom, largeur, std::move(titre), nullptr, std::move(cellule),
                        valider ? TEditionColonne(ValiderSelectionDepuisListe) : TEditionColonne(), "");
}

// AvecModification goes with columns that have an activation routine, and passing false leaves the
// list with no option at all. SetVyxOptions replaces the whole set, so ChoixSimple and
// ChoixMultiple undo each other and the last call counts.
void ChoixSimple(bool activation = true) { L_EntreesSelection()->Liste->SetVyxOptions(activation ? AvecModification : 0); }
void ChoixMultiple() { L_EntreesSelection()->Liste->SetVyxOptions(AvecMultiSelec); }
void LignesEntreesSelection(bool thumb = true) { L_EntreesSelection()->Liste->SetOptions(goHorzLine | goRangeSelect | (thumb ? goThumbTracking : 0)); }
void LignesCroisees() {
    L_EntreesSelection()->Liste->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking);
}

// Le début commun : fenêtre libre, cachée.
bool Prendre() {
    // When the window is already in use nothing is changed and the entry returns false. Each entry
    // must therefore make this test before it touches the window, its columns or its caption.
    if (!SelectionLibre()) return false;
    F_EntreesSelection()->Hide();
    return true;
}

bool ExecuterEntreesSelection(int lignes, bool sansMessage = false, bool garder = false) {
    // garder tells Executer to keep the selection made beforehand. An entry that preselects a line
    // must pass true along with it.
    return F_EntreesSelection()->Executer(lignes, sansMessage, garder) == vcl::mrOk;
}

// Le début d'une entrée ordinaire : fenêtre prise, préparée pour le genre, sans « Nouveau », titrée,
// ses colonnes à déclarer.
bool CommencerEntreesSelection(uint8_t genre, const std::string& titre, bool avecAucun = false) {
    // The result must be tested: on false no column may be added, since the window still belongs
    // to another choice.
    if (!Prendre()) return false;
    F_EntreesSelection()->Preparer(genre, nullptr, avecAucun, false);
    F_EntreesSelection()->SetCaption(titre);
    L_EntreesSelection()->SupprimerColonnes();
    return true;
}

// La fin d'un choix d'un seul élément : la liste montrée ; depuis la première ligne, sélection gardée.
bool ChoisirEntreesSelection() {
    ChoixSimple();
    LignesEntreesSelection();
    // The line count is taken here, after Preparer, from the rows of the work table that are
    // marked as shown, and not from the underlying data table.
    return ExecuterEntreesSelection(CompterLignesAffichees());
}
bool ChoisirDepuisLaPremiere() {
    ChoixSimple();
    LignesEntreesSelection();
    L_EntreesSelection()->SelectionnerLigne(1);
    return ExecuterEntreesSelection(CompterLignesAffichees(), false, true);
}

// L'action « Nouveau » ordinaire : les curseurs gardés autour des paramètres, la liste remplie à nouveau.
// Avec une table, la ligne que les paramètres généraux rendent y est choisie.
std::function<void()> ActionNouveau(int onglet, int page, bool actualiser = true, TTableStockage* (*table)() = nullptr) {
    // The action runs later, when the button is clicked, so everything is captured by value. The
    // table comes as a function and not as a pointer, so it is looked up at the time of the click.
    return [onglet, page, actualiser, table] {
        // Saving and restoring depend on the same flag and must stay paired. The restore comes
        // before the refill, which then starts from the cursors as they were before the settings
        // window, and the returned line is chosen last because it must exist in the refilled list.
        if (actualiser) SauverPositionsTables();
        const int32_t rendue = AdministrationEcrans.OuvrirParametresGeneraux(onglet, page);
        if (actualiser) {
            RestaurerPositionsTables();
            ActualiserSelection();
            if (table) ChoisirLigneRendue(table(), rendue);
        }
    };
}
bool NouveauPossible() { return AdministrationEcrans.ParametresGenerauxOfferts(); }
// Entries add this test to NouveauPossible when creation must not be offered to a connected
// teacher.
bool SansProfesseurConnecte() { return ProfesseurConnecte == 0; }

// ---- Les cellules partagées ---------------------------------------------------------------------

// Sans élève dans la période d'affichage : son nom est rouge, elle reste choisissable.
bool ClasseSansEleve(uint32_t classe) {
    // The period is the one currently displayed, so the same class can be red in one period and
    // black in another.
    const SelectionPeriode& p = AffichagePeriodes.Selection;
    return CompterElevesDeClasse(classe, p.DateDebut, p.DateFin) == 0;
}
bool GroupeCourantSansEleve() {
    const SelectionPeriode& p = AffichagePeriodes.Selection;
    // The count is made for the current record of the groups table, so the caller must have moved
    // to the group first.
    return GroupeCompterEleves(p.DateDebut, p.DateFin) == 0;
}

void CelluleProfesseur(TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection& l, bool trouve) {
    TRect c = r;
    // Twenty pixels are kept free at the right of the name. Only the text rectangle is reduced, as
    // the background was already painted over the full cell.
    c.Right -= 20;
    if (!trouve) return;
    // The record whose Ident is 1 is the "none" entry of the table. It is written as such and
    // never formatted as a person's name.
    if (RecEntreesSelection<Professeur>(UniteProfesseurs()).Ident == 1 || l.Element == 0) return TexteAucun(liste, c, "TvlConstAucun", 5);
    liste->Canvas().Font.SetStyle(vcl::fsBold);
    TexteEntreesSelection(liste, c, FormaterNomPrenomProfesseurCourant(false, true), 5);
}

void CelluleClasse(TVyxCustomList* liste, int, TRect& r, TListVyxDrawState etat, const LigneSelection&, bool trouve) {
    if (!trouve) return;
    TRect c = r;
    c.Right -= 20;
    const Classe& k = RecEntreesSelection<Classe>(UniteClasses());
    if (k.Ident == 1) return TexteAucun(liste, c, "TvlConstAucune");
    liste->Canvas().Font.SetStyle(vcl::fsBold);
    // Red applies even on the selected line, where it replaces the white ink. Black is set only
    // off the selection, so a selected class with pupils stays white on navy.
    if (ClasseSansEleve(StockageNumeroRecordCourant(UniteClasses().Table())))
        liste->Canvas().Font.SetColor(vcl::clRed);
    else if (!(etat & gdSelected)) liste->Canvas().Font.SetColor(vcl::clBlack);
    TexteEntreesSelection(liste, c, k.Nom.Texte(), 5);
}

void CelluleGroupe(TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection&, bool trouve) {
    if (!trouve) return;
    TRect c = r;
    c.Right -= 20;
    const Groupe& g = RecEntreesSelection<Groupe>(UniteGroupes());
    if (g.Ident == 1) {
        // The ink is set to black here because this line does not go through the empty-group test,
        // which would otherwise decide its colour.
        liste->Canvas().Font.SetColor(vcl::clBlack);
        return TexteAucun(liste, c, "TvlConstAucun");
    }
    if (GroupeCourantSansEleve())
        liste->Canvas().Font.SetColor(vcl::clRed);
    TexteEntreesSelection(liste, c, g.Nom.Texte(), 5);
}

// L'image cochée au centre de la cellule : fixe quand la ligne n'est pas cochable.
void DessinerCoche(TVyxCustomList* liste, const TRect& r, const QImage& img) {
    // The picture is centred by halving the free space: an image 16 wide in a cell 50 wide starts
    // 17 from the left. An image larger than the cell gives a negative offset and overflows on
    // both sides.
    liste->Canvas().Draw(r.Left + (r.Width() - img.width()) / 2, r.Top + (r.Height() - img.height()) / 2, img);
}

TDessinColonne CelluleCoche(bool imageProfPrincipal) {
    return [imageProfPrincipal](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        // The ground stays white even on the selected line, so the tick remains readable. That is
        // why this cell does not use PreparerCelluleEntreesSelection.
        c.Brush.Color = vcl::clWhite;
        c.FillRect(r);
        if (!AllerALigneEntreesSelection(liste, row) || !LigneSel().Cochee) return;
        // The picture for the head teacher replaces both others. Otherwise Cochable decides
        // between the normal tick and the one showing that the line cannot be changed.
        const QImage& img = imageProfPrincipal ? F_EntreesSelection()->ImageProfPrincipal
                            : LigneSel().Cochable ? F_EntreesSelection()->ImageCoche
                                                  : F_EntreesSelection()->ImageCocheFixe;
        DessinerCoche(liste, r, img);
    };
}

// Sélectionne chaque ligne cochée (de la dernière à la première).
void SelectionnerLignesCochees() {
    if (!TableSelection) return;
    // Positions are gathered before anything is selected, so the walk through the index does not
    // depend on what SelectionnerLigne does to the work table. Ticked rows that are not displayed
    // are left out, having no line to select.
    std::vector<int> positions;
    for (bool ok = StockageAllerAuPremier(TableSelection, kIndexSelectionAffichage); ok;
         ok = StockageAllerAuSuivant(TableSelection, kIndexSelectionAffichage))
        if (LigneSel().Cochee && LigneSel().Affichee)
            positions.push_back(static_cast<int>(StockagePositionCourante(TableSelection, kIndexSelectionAffichage)));
    for (auto i = positions.rbegin(); i != positions.rend(); ++i) L_EntreesSelection()->SelectionnerLigne(*i);
}

} // namespace

bool ChoisirLigneRendue(TTableStockage* table, int32_t position) {
    // A position of 0 or less means the settings gave nothing back. The visibility test avoids
    // selecting in a window closed in the meantime.
    if (!table || position <= 0 || !F_EntreesSelection()->isVisible()) return false;
    uint32_t element = 0;
    {
        // The given number is a position in the label index, not a record number. It is converted
        // here, and the cursor is restored at the end of the block before the list is touched.
        TPositionSauvee garde(table);
        if (!StockageAllerALaPosition(table, kIndexLibellesParametres, uint32_t(position))) return false;
        element = StockageNumeroRecordCourant(table);
    }
    // The new element may be absent from the refilled list; the row is then 0 and the current
    // selection is kept.
    const int ligne = element ? PositionElementSelection(element) : 0;
    if (ligne <= 0) return false;
    L_EntreesSelection()->ViderSelection();
    L_EntreesSelection()->SelectionnerLigne(ligne);
    // The selection was changed by code, so the window's own handler is called to bring its state
    // up to date, and the line is then scrolled into view.
    F_EntreesSelection()->ListeSelectionSurSelection();
    L_EntreesSelection()->MontrerSelection();
    return true;
}

// ---- La réponse ---------------------------------------------------------------------------------

std::vector<int> LignesChoisies() {
    std::vector<int> r;
    // Without a window the answer is empty. Selected lines are numbered from 1, both in the loop
    // index and in the values returned.
    if (!FicheSelection) return r;
    for (int i = 1; i <= L_EntreesSelection()->NombreLignesSelectionnees(); ++i) r.push_back(L_EntreesSelection()->LigneSelectionnee(i));
    return r;
}

std::vector<uint32_t> ElementsChoisis() {
    std::vector<uint32_t> r;
    // A line that can no longer be reached in the work table is skipped, so the result may be
    // shorter than LignesChoisies. Do not match the two by index.
    for (int p : LignesChoisies())
        if (AllerALigneSelection(p)) r.push_back(LigneSel().Element);
    return r;
}

std::vector<uint32_t> ElementsCoches() {
    std::vector<uint32_t> r;
    if (!TableSelection) return r;
    // The key is written into the record buffer, then the search looks for the first row carrying
    // it. The walk follows the index of ticked rows and stops at the first row whose Cochee is 0.
    LigneSel().Cochee = 1;
    if (!StockageChercherCle(TableSelection, kIndexSelectionCochee)) return r;
    // Hidden ticked rows are included here, unlike in SelectionnerLignesCochees: a row filtered
    // from view still belongs to the answer.
    for (bool ok = true; ok && LigneSel().Cochee; ok = StockageAllerAuSuivant(TableSelection, kIndexSelectionCochee))
        r.push_back(LigneSel().Element);
    return r;
}

// ---- Personnes ----------------------------------------------------------------------------------

namespace {
// Les colonnes d'un choix de matières : leur couleur, leur code, leur libellé.
void ColonnesMatieresSelection() {
    ColonneEntreesSelection("1", 30, CelluleTable(UniteMatieres, [](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection&, bool t) {
                auto& c = liste->Canvas();
                const Matiere& m = RecEntreesSelection<Matiere>(UniteMatieres());
                // Tested in this order: no record or the "none" record gives white, then the
                // colour of the equivalence subject, then the default colour. The fill covers the
                // navy of a selected line, so the swatch keeps its colour.
                c.Brush.Color = !t || m.Ident == 1 ? vcl::clWhite
                                : m.MetaMatiere ? vcl::TColor(CouleurDeMetaMatiere(m.MetaMatiere))
                                                : vcl::TColor(kCouleurMatiereSansMetaMatiere);
                c.FillRect(r);
            }));
    ColonneEntreesSelection("2", 50, CelluleTable(UniteMatieres, [](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection&, bool t) {
                if (t) TexteEntreesSelection(liste, r, RecEntreesSelection<Matiere>(UniteMatieres()).Code.Texte());
            }));
    ColonneEntreesSelection("3", 170, CelluleTable(UniteMatieres, [](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection&, bool t) {
                if (!t) return;
                const Matiere& m = RecEntreesSelection<Matiere>(UniteMatieres());
                // "None" is written in this column alone; the code column draws whatever code that
                // record holds.
                if (m.Ident == 1) return TexteAucun(liste, r, "TvlConstAucune");
                TexteEntreesSelection(liste, r, m.Libelle.Texte());
            }));
}
} // namespace

bool SelectionnerMatieres(QWidget*, bool avecAucun, bool multiple) {
    if (!CommencerEntreesSelection(5, TraduireCle("EcnSelectionSelectionner"), avecAucun)) return false;
    ColonnesMatieresSelection();
    // The option is set before the window runs, and ExecuterEntreesSelection is called directly,
    // so no line is preselected in either mode.
    multiple ? ChoixMultiple() : ChoixSimple();
    LignesEntreesSelection();
    return ExecuterEntreesSelection(CompterLignesAffichees());
}

bool SelectionnerLangueA2(QWidget*) {
    if (!CommencerEntreesSelection(kGenreSelectionLanguesA2, TraduireCle("EcnSelectionLangueA2")))
        return false;
    // The columns are those of SelectionnerMatieres; only the genre differs, and with it the rows
    // prepared.
    ColonnesMatieresSelection();
    return ChoisirEntreesSelection();
}

bool SelectionnerDisciplines(QWidget*, bool multiple) {
    if (!CommencerEntreesSelection(57, TraduireCle("EcnSelectionSelectionnerDisciplines"))) return false;
    ColonneEntreesSelection("1", 30, CelluleCoche(false));
    ColonneEntreesSelection("2", 240, CelluleTable(UniteDisciplines, [](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection&, bool t) {
                if (!t) return;
                const Discipline& d = RecEntreesSelection<Discipline>(UniteDisciplines());
                TexteEntreesSelection(liste, r, d.Code.Texte() + " - " + d.Libelle.Texte());
            }));
    // The options are set directly because this list has neither an activation routine nor
    // AvecModification: single choice is 0, multiple is AvecMultiSelec alone.
    L_EntreesSelection()->Liste->SetVyxOptions(multiple ? AvecMultiSelec : 0);
    LignesEntreesSelection();
    // The validation button is enabled before the window runs, without waiting for a line to be
    // selected.
    F_EntreesSelection()->BoutonValider->setEnabled(true);
    return ExecuterEntreesSelection(CompterLignesAffichees());
}

bool SelectionnerMetaMatiere(QWidget*, uint32_t& metaMatiere) {
    // The output is cleared first, so a refused window, a cancel or an ambiguous choice leaves the
    // caller with 0 and not with its old value.
    metaMatiere = 0;
    if (!Prendre()) return false;
    // « Nouveau » ouvre les paramètres généraux où les matières d'équivalence se créent
    F_EntreesSelection()->Preparer(6, ActionNouveau(1, 2, true, [] { return UniteMetaMatieres().Table(); }), false, NouveauPossible());
    F_EntreesSelection()->SetCaption(TraduireCle("EcnMatiereEquivalences"));
    F_EntreesSelection()->BoutonAnnuler->SetCaption(TraduireCle("TvlConstFermer"));
    L_EntreesSelection()->SupprimerColonnes();
    const auto titre = [](const char* cle) -> TDessinColonne {
        // Only the pointer to the key is captured. This works because the callers pass string
        // literals, which live as long as the program; a temporary string's buffer would not.
        return [cle](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.FillRect(r);
            c.Font.SetColor(vcl::clBlack);
            c.Font.SetStyle(vcl::fsBold);
            DessinerTexteCentreMultiligne(c, r, TraduireCle(cle), true);
        };
    };
    // une matière d'équivalence qu'aucune matière n'utilise est écrite en rouge
    const auto encre = [](TVyxCustomList* liste, TListVyxDrawState etat) {
        // The test reads the current record of the table, so this must be called from a
        // CelluleTable drawing function. The selected line keeps its white ink, as red on navy
        // would be hard to read.
        if (!(etat & gdSelected) && !MetaMatiereEstUtilisee()) liste->Canvas().Font.SetColor(vcl::clRed);
    };
    ColonneEntreesSelection("1", 225, CelluleTable(UniteMetaMatieres, [encre](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState etat, const LigneSelection&, bool t) {
                if (!t) return;
                const MetaMatiere m = RecEntreesSelection<MetaMatiere>(UniteMetaMatieres());
                auto& c = liste->Canvas();
                // Fill and ink are shared by the whole canvas. They are saved before the swatch is
                // painted and put back before the label, which would otherwise be written with the
                // swatch's colours.
                const vcl::TColor fond = c.Brush.Color, texte = c.Font.Color();
                // The swatch is 20 wide, starting 2 from the left edge. The label begins 3 after
                // it, so for a cell starting at 0 the text area starts at 25.
                const TRect p = vcl::Rect(r.Left + 2, r.Top + 2, r.Left + 22, r.Bottom - 2);
                c.Brush.Color = vcl::TColor(m.Couleur);
                c.FillRect(p);
                if (m.Modifiable == 0) {
                    // A black swatch (colour 0) gets white letters, and other colours get black
                    // ones.
                    c.Font.SetColor(m.Couleur == 0 ? vcl::clWhite : vcl::clBlack);
                    DessinerTexteCellule(c, p, 0, 0, TraduireCle("TvlConstBv"), vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_VCENTER);
                }
                c.Brush.Color = fond;
                c.Font.SetColor(texte);
                encre(liste, etat);
                TexteEntreesSelection(liste, vcl::Rect(p.Right + 3, r.Top, r.Right, r.Bottom), m.Nom.Texte(), 2);
            }), true, titre("TvlConstLibelle"));
    ColonneEntreesSelection("2", 255, CelluleTable(UniteMetaMatieres, [encre](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState etat, const LigneSelection&, bool t) {
                if (!t) return;
                encre(liste, etat);
                TexteEntreesSelection(liste, r, RecEntreesSelection<MetaMatiere>(UniteMetaMatieres()).Libelle.Texte());
            }), true, titre("EcnMatiereLibelleBrevet"));
    // With one fixed row for the titles, grid row 1 is work row 1: AllerALigneEntreesSelection
    // computes 1 - 1 + 1. Without this call the first element would be hidden behind the titles.
    L_EntreesSelection()->Liste->SetFixedRows(1);
    ChoixSimple();
    LignesEntreesSelection();
    if (!ExecuterEntreesSelection(CompterLignesAffichees())) return false;
    const std::vector<uint32_t> choix = ElementsChoisis();
    // Exactly one element other than 0 is a valid answer. In the remaining cases the function
    // returns false with metaMatiere still at 0.
    if (choix.size() != 1 || choix.front() == 0) return false;
    metaMatiere = choix.front();
    return true;
}

bool SelectionnerProfesseurs(QWidget*, bool avecAucun, bool multiple, bool coEnseignement, bool sansPreselection) {
    if (!Prendre()) return false;
    // The box belongs to the shared window and may still be ticked from an earlier choice, so it
    // is cleared before the list is prepared.
    F_EntreesSelection()->CheckBoxTousLesProfs->SetChecked(false);
    F_EntreesSelection()->Preparer(coEnseignement ? 9 : 8, nullptr, avecAucun, false);
    F_EntreesSelection()->SetCaption(TraduireCle("TvlConstProfesseurs"));
    L_EntreesSelection()->SupprimerColonnes();
    ColonneEntreesSelection("1", 200, CelluleTable(UniteProfesseurs, CelluleProfesseur));
    multiple ? L_EntreesSelection()->Liste->SetVyxOptions(AvecModification | AvecMultiSelec) : ChoixSimple();
    LignesEntreesSelection();
    // Lines already ticked in the work table become the initial selection, for co-teaching or when
    // the service panel is docked. sansPreselection overrides both cases.
    if (!sansPreselection && (coEnseignement || PanneauServiceAncre())) SelectionnerLignesCochees();
    const int n = L_EntreesSelection()->NombreLignesSelectionnees();
    if (n > 1) {
        F_EntreesSelection()->CheckBoxTousLesProfs->SetChecked(true);
        // Several preselected lines need a multiple list even when the caller asked for a single
        // one. The option is added to those present, so the earlier choice of mode is kept.
        L_EntreesSelection()->Liste->SetVyxOptions(static_cast<TVyxOptions>(L_EntreesSelection()->Liste->VyxOptions() | AvecMultiSelec));
    }
    if (n > 0) F_EntreesSelection()->BoutonValider->setEnabled(true);
    // The selection is kept on opening only if something was preselected; with n at 0 the window
    // opens with garder false.
    return ExecuterEntreesSelection(CompterLignesAffichees(), false, n > 0);
}

bool CocherProfesseurs(QWidget*, const std::string& titre, bool toutCochable, bool plusieurs) {
    if (!Prendre()) return false;
    // These window fields and the options of genre 11 outlive the call and are shared with
    // CocherProfesseursParmi. Both entries therefore set all of them, and do it before Preparer.
    // The clear drops names left by the other entry.
    F_EntreesSelection()->ToutCochable = toutCochable;
    F_EntreesSelection()->ProfesseursCoches.clear();
    F_EntreesSelection()->CocherPlusieurs = plusieurs;
    OptionsSelection[11].ExtraitVisible = true;
    OptionsSelection[11].Extrait = true;
    F_EntreesSelection()->Preparer(11, nullptr, false, false);
    F_EntreesSelection()->SetCaption(titre.empty() ? TraduireCle("TvlConstProfesseurs") : titre);
    L_EntreesSelection()->SupprimerColonnes();
    L_EntreesSelection()->Liste->SetFixedRows(1);
    ColonneEntreesSelection("1", 50, CelluleCoche(false), false, [](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        liste->Canvas().Brush.Color = vcl::clBtnFace;
        liste->Canvas().FillRect(r);
        DessinerCoche(liste, r, F_EntreesSelection()->ImageCoche);
    });
    ColonneEntreesSelection("2", 200, CelluleTable(UniteProfesseurs, CelluleProfesseur), false,
            [](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                liste->Canvas().Brush.Color = vcl::clBtnFace;
                liste->Canvas().FillRect(r);
                TexteEntreesSelection(liste, r, TraduireCle("TvlConstProfesseur"), 2, 1);
            });
    L_EntreesSelection()->Liste->SetVyxOptions(plusieurs ? AvecMultiSelec : 0);
    LignesCroisees();
    // The count of ticked rows decides the first state of the button, so the window cannot open
    // ready to validate an empty set.
    F_EntreesSelection()->BoutonValider->setEnabled(CompterLignesCochees() > 0);
    return ExecuterEntreesSelection(CompterLignesAffichees());
}

bool CocherProfesseursParmi(QWidget*, std::vector<uint32_t>& professeurs) {
    if (!Prendre()) return false;
    F_EntreesSelection()->ToutCochable = true;
    F_EntreesSelection()->CocherPlusieurs = true;
    OptionsSelection[11].ExtraitVisible = false;
    OptionsSelection[11].Extrait = false;
    // The caller's list is copied into the window as the initial ticks. The copy is sorted and the
    // caller's own vector stays untouched until the window is validated.
    F_EntreesSelection()->ProfesseursCoches = professeurs;
    std::sort(F_EntreesSelection()->ProfesseursCoches.begin(), F_EntreesSelection()->ProfesseursCoches.end());
    F_EntreesSelection()->Preparer(11, nullptr, false, false);
    F_EntreesSelection()->SetCaption(TraduireCle("EcnCriteresSelectionAbsRetSelectionProfesseurs"));
    L_EntreesSelection()->SupprimerColonnes();
    L_EntreesSelection()->Liste->SetFixedRows(1);
    ColonneEntreesSelection("1", 50, CelluleCoche(false), false, [](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        liste->Canvas().Brush.Color = vcl::clBtnFace;
        liste->Canvas().FillRect(r);
        DessinerCoche(liste, r, F_EntreesSelection()->ImageCoche);
    });
    ColonneEntreesSelection("2", 200, CelluleTable(UniteProfesseurs, CelluleProfesseur), false,
            [](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                liste->Canvas().Brush.Color = vcl::clBtnFace;
                liste->Canvas().FillRect(r);
                TexteEntreesSelection(liste, r, TraduireCle("TvlConstProfesseur"), 2, 1);
            });
    L_EntreesSelection()->Liste->SetVyxOptions(AvecMultiSelec);
    LignesCroisees();
    F_EntreesSelection()->BoutonValider->setEnabled(CompterLignesCochees() > 0);
    if (!ExecuterEntreesSelection(CompterLignesAffichees())) return false;
    // The answer replaces the caller's list only after validation; on cancel the vector keeps its
    // content and order. It is sorted by element number, not in the order displayed.
    professeurs = ElementsCoches();
    std::sort(professeurs.begin(), professeurs.end());
    return true;
}

bool SelectionnerProfesseursPrincipaux(QWidget*) {
    if (!CommencerEntreesSelection(10, TraduireCle("TvlConstProfesseurs"))) return false;
    ColonneEntreesSelection("1", 25, CelluleCoche(true));
    ColonneEntreesSelection("2", 220, CelluleTable(UniteProfesseurs, CelluleProfesseur));
    // Neither column has an activation routine, so AvecModification is left out. The first column
    // only shows which teachers are ticked, with the head teacher picture.
    ChoixSimple(false);
    LignesEntreesSelection();
    return ExecuterEntreesSelection(CompterLignesAffichees());
}

bool SelectionnerPersonnel(QWidget*, bool pourSanction) {
    if (!CommencerEntreesSelection(pourSanction ? 34 : 33,
                   TraduireCle(pourSanction ? "EcnSelectionPersonnelSanction" : "EcnSelectionPersonnel")))
        return false;
    ColonneEntreesSelection("1", 240, CelluleTable(UniteAgents, [](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection& l, bool t) {
                // Element 0 must be tested before t: it is never looked up, so t is false for it
                // and the line would stay blank.
                if (l.Element == 0) return TexteEntreesSelection(liste, r, TraduireCle("EcnSelectionAucun"));
                if (!t) return;
                const Agent& a = RecEntreesSelection<Agent>(UniteAgents());
                std::string fonction;
                // The function is found from the record number of the current agent, so it has to
                // be read while the table is still on that agent.
                FonctionTexteAgent(StockageNumeroRecordCourant(UniteAgents().Table()), fonction);
                TexteEntreesSelection(liste, r, a.Nom.Texte() + " " + a.Prenoms.Texte() + " (" + fonction + ")");
            }), true);
    return ChoisirDepuisLaPremiere();
}

bool SelectionnerResponsables(QWidget*) {
    if (!CommencerEntreesSelection(43, TraduireCle("EcnSelectionSelectionnerResponsables"))) return false;
    // The two columns show the two blocks of one record. g is captured by value, so column "1"
    // keeps block 0 and column "2" block 1 after the loop ends.
    for (int g = 0; g < 2; ++g)
        ColonneEntreesSelection(std::to_string(g + 1), 200,
                CelluleTable(UniteResponsables, [g](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection& l, bool t) {
                    // On the line for element 0 the wording is spread over both columns: the first
                    // writes "none" and the second the word for the guardian.
                    if (l.Element == 0) return TexteEntreesSelection(liste, r, TraduireCle(g == 0 ? "TvlConstAucun" : "TvlConstResponsable"), 2, 2);
                    if (!t) return;
                    const BlocResponsable& b = RecEntreesSelection<Responsables>(UniteResponsables()).R[g];
                    TexteEntreesSelection(liste, r, b.Nom.Texte() + " " + b.Prenoms.Texte());
                }));
    return ChoisirEntreesSelection();
}

bool SelectionnerEntreprise(QWidget*) {
    if (!CommencerEntreesSelection(17, TraduireCle("TvlConstEntreprises"))) return false;
    ColonneEntreesSelection("1", 200, CelluleTable(UniteEntreprises, [](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection&, bool t) {
                if (!t) return;
                liste->Canvas().Font.SetStyle(vcl::fsBold);
                TexteEntreesSelection(liste, r, RecEntreesSelection<Entreprise>(UniteEntreprises()).RaisonSociale.Texte());
            }), true);
    return ChoisirEntreesSelection();
}

// ---- Modèles, objets de vie scolaire, listes fixes ----------------------------------------------

bool SelectionnerSMSType(QWidget*) {
    // The true asks Preparer for a "none" line, which has element 0 and is handled by the first
    // test of the cell.
    if (!CommencerEntreesSelection(27, TraduireCle("EcnSelectionSelectionnerSMSType"), true)) return false;
    ColonneEntreesSelection("1", 200, CelluleTable(UniteSMSTypes, [](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection& l, bool t) {
                if (l.Element == 0) return TexteEntreesSelection(liste, r, "Aucun");
                if (t) TexteEntreesSelection(liste, r, RecEntreesSelection<SMSType>(UniteSMSTypes()).Libelle.Texte());
            }));
    return ChoisirEntreesSelection();
}

bool SelectionnerLettreType(QWidget*, uint32_t categories) {
    // The permitted categories are held in a global. It is set before the list is prepared, so the
    // fill can use the categories of this call.
    CategoriesLettresAutorisees = categories;
    if (!CommencerEntreesSelection(26, TraduireCle("EcnSelectionSelectionnerLettreType"), true)) return false;
    ColonneEntreesSelection("1", 200, CelluleTable(UniteLettresTypes, [](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection& l, bool t) {
                if (l.Element == 0) return TexteAucun(liste, r, "EcnSelectionAucune");
                if (t) TexteEntreesSelection(liste, r, RecEntreesSelection<LettreType>(UniteLettresTypes()).Libelle.Texte());
            }), true);
    return ChoisirDepuisLaPremiere();
}

namespace {
// Shared by the opening of the list and by the hook installed in InitialiserEntreesSelection, so
// both prepare genre 30 in the same way. The false makes the "Nouveau" action skip saving cursors
// and refilling.
void PreparerRegimes() { F_EntreesSelection()->Preparer(30, ActionNouveau(1, 5, false), false, NouveauPossible()); }
} // namespace

bool SelectionnerRegime(QWidget*) {
    if (!Prendre()) return false;
    // Le régime créé dans les paramètres n'apparaît qu'à la prochaine ouverture.
    PreparerRegimes();
    F_EntreesSelection()->SetCaption(TraduireCle("EcnSelectionSelectionner"));
    L_EntreesSelection()->SupprimerColonnes();
    // Builds a column from a function of the record, so the three columns below share the lookup
    // and differ only in the text they extract.
    const auto texte = [](std::function<std::string(const RegimeEleve&)> f) {
        return CelluleTable(UniteRegimesEleve, [f](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection&, bool t) {
            if (t) TexteEntreesSelection(liste, r, f(RecEntreesSelection<RegimeEleve>(UniteRegimesEleve())));
        });
    };
    ColonneEntreesSelection("1", 350, texte([](const RegimeEleve& g) { return g.Libelle.Texte(); }));
    // Genre is read as bits: 1 fills this column and 2 the next. A value of 3 therefore shows both
    // marks, and 0 leaves both cells empty.
    ColonneEntreesSelection("2", 50, texte([](const RegimeEleve& g) { return std::string(g.Genre & 1 ? "RM" : ""); }));
    ColonneEntreesSelection("3", 50, texte([](const RegimeEleve& g) { return std::string(g.Genre & 2 ? "RS" : ""); }));
    return ChoisirEntreesSelection();
}

bool SelectionnerCategorieLettreType(uint8_t genre) {
    // The genre is tested before the window is taken, so a value outside 48 to 54 has no effect on
    // the window.
    if (genre < 48 || genre > 54 || !Prendre()) return false;
    L_EntreesSelection()->SupprimerColonnes();
    F_EntreesSelection()->Preparer(genre, nullptr, false, false);
    F_EntreesSelection()->SetCaption("Cat\xE9gories");
    ColonneEntreesSelection("1", 150,
            [](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
                // The background depends on the row, so it is painted after the lookup here. If
                // the row cannot be reached, the cell is still cleared before returning.
                if (!AllerALigneEntreesSelection(liste, row)) return PreparerCelluleEntreesSelection(liste, r, etat);
                const LigneSelection l = LigneSel();
                const std::string t = CommunicationEcrans.TexteCategorieLettreType(l.Ordre);
                if (l.Entete) {
                    // A heading is drawn with state 0, so it keeps its sky blue ground even when
                    // the selection covers it. Ordinary categories follow the selection and are
                    // indented by one space.
                    PreparerCelluleEntreesSelection(liste, r, 0, kBleuCiel);
                    liste->Canvas().Font.SetStyle(vcl::fsBold);
                    return TexteEntreesSelection(liste, r, t);
                }
                PreparerCelluleEntreesSelection(liste, r, etat);
                TexteEntreesSelection(liste, r, " " + t);
            },
            true);
    return ChoisirDepuisLaPremiere();
}
bool SelectionnerCategorieLettreType48() { return SelectionnerCategorieLettreType(48); }
bool SelectionnerCategorieLettreType49() { return SelectionnerCategorieLettreType(49); }
bool SelectionnerCategorieLettreType50() { return SelectionnerCategorieLettreType(50); }
bool SelectionnerCategorieLettreType51() { return SelectionnerCategorieLettreType(51); }
bool SelectionnerCategorieLettreType52() { return SelectionnerCategorieLettreType(52); }
bool SelectionnerCategorieLettreType53() { return SelectionnerCategorieLettreType(53); }
bool SelectionnerCategorieLettreType54() { return SelectionnerCategorieLettreType(54); }

bool SelectionnerCategorieInternet(QWidget*) {
    if (!CommencerEntreesSelection(47, TraduireCle("EcnSelectionSelectionnerInternetCategorie"))) return false;
    ColonneEntreesSelection("1", 200, CelluleTable(UniteCategories, [](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection&, bool t) {
                if (t) TexteEntreesSelection(liste, r, RecEntreesSelection<Categorie>(UniteCategories()).Nom.Texte());
            }), true);
    ChoixSimple();
    LignesEntreesSelection();
    // The number of lines is the number of records in the table, and 0 if the table is not open,
    // so no row is offered without data.
    return ExecuterEntreesSelection(UniteCategories().Table() ? static_cast<int>(UniteCategories().Compter()) : 0);
}

bool SelectionnerSituation(QWidget*) {
    if (!CommencerEntreesSelection(0, "")) return false;
    ColonneEntreesSelection("1", 150, [](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        PreparerCelluleEntreesSelection(liste, r, etat);
        TTableStockage* t = UniteSituations().Table();
        if (!t) return;
        TPositionSauvee garde(t);
        // Genre 0 has no work rows here: the grid row is turned straight into a position in index
        // 2 of the table. Positions start at 1, so with no fixed row grid row 0 reads position 1.
        // The count passed to the window comes from the same table.
        if (!StockageAllerALaPosition(t, 2, static_cast<uint32_t>(row - liste->FixedRows() + 1))) return;
        liste->Canvas().Font.SetStyle(vcl::fsBold);
        TexteEntreesSelection(liste, r, RecEntreesSelection<Situation>(UniteSituations()).Libelle.Texte());
    });
    ChoixSimple(false);
    LignesEntreesSelection();
    return ExecuterEntreesSelection(UniteSituations().Table() ? static_cast<int>(UniteSituations().Compter()) : 0);
}

// Les listes fixes : genre 0, les lignes dessinées d'après leur seul numéro.
namespace {
bool ListeFixe(const std::string& titre, int lignes, int largeur, std::function<std::string(int)> texte,
               bool activation = true, bool premiere = false, int marge = 2, bool gras = false) {
    if (!CommencerEntreesSelection(0, titre)) return false;
    ColonneEntreesSelection("1", largeur, CelluleFixe(std::move(texte), marge, gras), activation);
    // The same flag gives the column its validation routine and the list its AvecModification
    // option, so the two agree.
    ChoixSimple(activation);
    LignesEntreesSelection();
    if (premiere) L_EntreesSelection()->SelectionnerLigne(1);
    return ExecuterEntreesSelection(lignes, false, premiere);
}

std::string DureeEnHeures(int minutes) {
    // The minutes are padded to two digits: 90 gives "1h30" and 60 gives "1h00".
    const int h = minutes / 60, m = minutes % 60;
    return std::to_string(h) + "h" + (m < 10 ? "0" : "") + std::to_string(m);
}
} // namespace

bool SelectionnerTexte(QWidget*, const std::string& titre, const std::vector<std::string>& textes) {
    // The drawing function outlives this call inside the column, so it shares ownership of its own
    // copy of the texts. A reference to the caller's vector could dangle at a later repaint.
    const auto lignes = std::make_shared<const std::vector<std::string>>(textes);
    return ListeFixe(titre, int(lignes->size()), 220,
                     [lignes](int r) { return r >= 0 && size_t(r) < lignes->size() ? (*lignes)[size_t(r)] : std::string(); });
}

bool SelectionnerEnumeration(QWidget*) {
    if (!CommencerEntreesSelection(0, "")) return false;
    ColonneEntreesSelection("1", 150, [](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        PreparerCelluleEntreesSelection(liste, r, etat);
        TTableStockage* t = UniteEnumerations().Table();
        if (!t) return;
        TPositionSauvee garde(t);
        // The row number is a rank within genre 0 of the enumerations, not a position in the whole
        // table. The line count below is restricted to the same genre and must remain so.
        if (!EnumerationsAllerAuNieme(0, static_cast<uint32_t>(row - liste->FixedRows() + 1))) return;
        liste->Canvas().Font.SetStyle(vcl::fsBold);
        TexteEntreesSelection(liste, r, EnumerationCourante().Libelle.Texte());
    });
    ChoixSimple(false);
    LignesEntreesSelection();
    return ExecuterEntreesSelection(UniteEnumerations().Table() ? static_cast<int>(EnumerationsCompterGenre(0)) : 0);
}

bool SelectionnerLibelleHeure(QWidget*) {
    // The number of places is floored at 0, so a negative value cannot become a line count. The
    // line number itself is the place whose start label is read.
    return ListeFixe(TraduireCle("EcnSelectionSelectionnerLibelleHeure"), std::max(0, PlacesParJour()), 100, [](int r) {
        std::string t;
        RecupererLibelleHeureDebut(r, t);
        return t;
    });
}

bool SelectionnerDuree(QWidget*) {
    return ListeFixe(TraduireCle("EcnSelectionSelectionnerUnDuree"), 10, 100,
                     [](int r) { return DureeEnHeures(30 * (r + 1)); });
}

bool SelectionnerGenrePunition(QWidget*) {
    // The five lines are the kinds 0 to 4, so the line number is passed as the kind without
    // conversion.
    return ListeFixe(TraduireCle("EcnSelectionSelectionnerGenrePunitions"), 5, 200, [](int r) {
        std::string t;
        PunitionDonnerLibelleGenre(uint8_t(r), true, t);
        return t;
    });
}

// Les motifs de vie scolaire : une liste fixe lue à l'ouverture, la ligne n le n-ième de la liste.
namespace {
// One line of a reason list, read once at opening. Drawing and answer both use this copy, so they
// agree on what line n holds even if the table cursor moves.
struct MotifEntreesSelection {
    uint32_t Numero = 0; // 0 : la ligne « aucun »
    vcl::TColor Couleur = vcl::clWhite;
    std::string Code, Libelle;
};

bool ChoisirMotifEntreesSelection(const std::string& titre, std::vector<MotifEntreesSelection> motifs, bool pastille, uint32_t& numero) {
    if (!CommencerEntreesSelection(0, titre)) return false;
    // Shared ownership lets the column keep drawing from the list while this function still reads
    // it after the window closes.
    const auto lignes = std::make_shared<const std::vector<MotifEntreesSelection>>(std::move(motifs));
    ColonneEntreesSelection("1", 260, [lignes, pastille](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        PreparerCelluleEntreesSelection(liste, r, etat);
        const int i = row - liste->FixedRows();
        if (i < 0 || size_t(i) >= lignes->size()) return;
        const MotifEntreesSelection& m = (*lignes)[size_t(i)];
        TRect t = r;
        if (pastille) {
            auto& c = liste->Canvas();
            const vcl::TColor fond = c.Brush.Color;
            // The swatch is a square four less than the row height, and the text moves right by
            // its side plus four. For a height of 20 the square is 16 and the text starts 20
            // further; the max avoids a negative side in a very low row.
            const int cote = std::max(0, r.Height() - 4);
            c.Brush.Color = m.Couleur;
            c.FillRect(vcl::Rect(r.Left + 2, r.Top + 2, r.Left + 2 + cote, r.Top + 2 + cote));
            c.Brush.Color = fond;
            t.Left += cote + 4;
        }
        if (m.Numero == 0) return TexteAucun(liste, t, "TvlConstAucun");
        TexteEntreesSelection(liste, t, m.Code.empty() ? m.Libelle : m.Code + " - " + m.Libelle);
    }, true);
    ChoixSimple();
    LignesEntreesSelection();
    const int nombre = int(lignes->size());
    if (!ExecuterEntreesSelection(nombre)) return false;
    const std::vector<int> choisies = LignesChoisies();
    // The chosen line is checked against the list before it is used as an index. Lines start at 1
    // and the vector at 0, hence the - 1 below. On cancel numero is left as the caller gave it,
    // and the "none" line returns 0.
    if (choisies.empty() || choisies.front() < 1 || choisies.front() > nombre) return false;
    numero = (*lignes)[size_t(choisies.front() - 1)].Numero;
    return true;
}

template <class Motif>
std::vector<MotifEntreesSelection> MotifsEntreesSelection(const std::vector<uint32_t>& numeros) {
    std::vector<MotifEntreesSelection> v;
    // Records that cannot be read are left out before any line number is given. Lines and vector
    // therefore still match one to one.
    for (uint32_t n : numeros)
        if (const auto m = LireEnregistrement<Motif>(n)) v.push_back({n, vcl::TColor(m->Couleur), m->Code.Texte(), m->Libelle.Texte()});
    return v;
}
} // namespace

bool SelectionnerMotifAbsence(QWidget*, uint32_t& motif) {
    return ChoisirMotifEntreesSelection(TraduireCle("EcnSelectionSelectionnerMotif"), MotifsEntreesSelection<MotifAbsence>(MotifsAbsenceNumeros()),
                                        true, motif);
}

bool SelectionnerMotifRetard(QWidget*, uint32_t& motif) {
    return ChoisirMotifEntreesSelection(TraduireCle("EcnSelectionSelectionnerMotif"), MotifsEntreesSelection<MotifRetard>(MotifsRetardNumeros()),
                                        true, motif);
}

bool SelectionnerObjetDossier(QWidget*, uint8_t categorie, uint32_t& objet, bool avecAucun) {
    // la ligne 1 « aucun », la ligne n le (n - 1)-ième objet de la catégorie dans l'ordre des libellés ;
    // sans « aucun », la ligne n est le n-ième objet
    std::vector<MotifEntreesSelection> v;
    // A default entry has number 0, which the drawing writes as "none" and the answer returns as
    // 0.
    if (avecAucun) v.emplace_back();
    if (TTableStockage* t = UniteObjetsDossier().Table()) {
        TPositionSauvee garde(t);
        const uint32_t nombre = ObjetsDossierCompter(categorie);
        // The walk stops at the first rank that cannot be reached, even below the count. The
        // record number and label are taken while the table is on that object, and the guard then
        // restores the cursor.
        for (uint32_t n = 1; n <= nombre && ObjetsDossierAllerAuNieme(n, categorie); ++n)
            v.push_back({StockageNumeroRecordCourant(t), vcl::clWhite, "", ObjetDossierLireLibelle()});
    }
    return ChoisirMotifEntreesSelection(TraduireCle("EcnSelectionSelectionnerMotif"), std::move(v), false, objet);
}

bool SelectionnerModeDevoirFacultatif(QWidget*) {
    if (!CommencerEntreesSelection(0, TraduireCle("EcnSelectionDevoirFacultatif"))) return false;
    ColonneEntreesSelection("1", 185, [](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        const int ligne = row - liste->FixedRows();
        PreparerCelluleEntreesSelection(liste, r, etat);
        if (!(etat & gdSelected)) {
            auto& c = liste->Canvas();
            // The colour strip fills the first tenth of the cell and is skipped on the selected
            // line, which stays navy throughout. With a right edge at 185 the strip ends at 18,
            // where the text area begins. The tenth is taken from r.Right, so it relies on this
            // being the first column.
            c.Brush.Color = ligne == 0 ? vcl::clWhite : ligne == 1 ? vcl::clLime : vcl::TColor(0x0080FF);
            c.FillRect(TRect{r.Left, r.Top, r.Right / 10, r.Bottom});
        }
        liste->Canvas().Font.SetStyle(vcl::fsBold);
        static const char* const cles[] = {"EcnSelectionDevoirNonFacultatif", "EcnSelectionCommeBonus", "EcnSelectionCommeNote"};
        TRect t = r;
        t.Left = r.Right / 10;
        // The clamp keeps the index inside the three labels even if a row outside the list is
        // painted. Lines after the first get a leading space to stand off from their strip.
        TexteEntreesSelection(liste, t, (ligne == 0 ? "" : " ") + TraduireCle(cles[std::clamp(ligne, 0, 2)]));
    });
    ChoixSimple(false);
    LignesEntreesSelection();
    return ExecuterEntreesSelection(3);
}

bool SelectionnerEvolution(QWidget*, std::string& texte) {
    if (!Prendre()) return false;
    F_EntreesSelection()->SetCaption(TraduireCle("EcnLstSelectionSaisieEvolution"));
    F_EntreesSelection()->Preparer(0, nullptr, false, false);
    F_EntreesSelection()->BoutonAnnuler->SetCaption(TraduireCle("EcnLstSelectionFermer"));
    L_EntreesSelection()->SupprimerColonnes();
    // These labels and the array signes below run in parallel: line n of one must match line n of
    // the other. They are static, so the drawing function can use them without capturing them.
    static const char* const cles[] = {"EcnLstSelectionVide", "EcnLstSelectionEnHausse", "EcnLstSelectionStable",
                                       "EcnLstSelectionEnBaisse"};
    ColonneEntreesSelection("1", 140, [](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        const int ligne = std::clamp(row - liste->FixedRows(), 0, 3);
        PreparerCelluleEntreesSelection(liste, r, etat);
        TexteEntreesSelection(liste, r, TraduireCle(cles[ligne]), ligne == 0 ? 2 : 5);
    }, true);
    ChoixSimple();
    LignesEntreesSelection(false);
    if (!ExecuterEntreesSelection(4) || L_EntreesSelection()->NombreLignesSelectionnees() == 0) return false;
    static const char* const signes[] = {"", "+", "=", "-"};
    texte = signes[std::clamp(L_EntreesSelection()->LigneSelectionnee(1) - 1, 0, 3)];
    return true;
}

bool SelectionnerCategorieAppreciation(QWidget*) {
    return ListeFixe(TraduireCle("EcnAppreciationGeneriqueCategories"), 3, 200,
                     [](int r) { return TraduireCle("EcnParamAppreciationAppreciation") + (r == 0 ? " A" : r == 1 ? " B" : " C"); },
                     true, true);
}

// ---- Examens et orientation ---------------------------------------------------------------------

bool SelectionnerNiveauASSR(QWidget*) {
    return ListeFixe(TraduireCle("EcnSelectionTitreNiveauASSR"), 4, 200, [](int r) {
        // The four lines are none, level 1, level 2 and both levels, so the line number works as a
        // pair of flags: 3 is 1 and 2 together. The order of the cases must be kept for callers
        // that read the line number.
        switch (r) {
            case 0: return TraduireCle("EcnEleveNiveauASSRAucune");
            case 1: return TraduireCle("EcnEleveNiveauASSR") + " 1";
            case 2: return TraduireCle("EcnEleveNiveauASSR") + " 2";
            default: return TraduireCle("EcnEleveNiveauxASSR") + " 1 et 2";
        }
    }, true, true);
}

bool SelectionnerNiveauB2I(QWidget*) {
    static const char* const cles[] = {"EcnEleveNiveauB2IAucun", "EcnEleveB2IEcole", "EcnEleveB2ICollege", "EcnEleveB2ILyceeCFA"};
    return ListeFixe(TraduireCle("EcnSelectionTitreNiveauB2I"), 4, 200,
                     [](int r) { return TraduireCle(cles[std::clamp(r, 0, 3)]); }, true, true);
}

namespace {
// Les listes de valeurs des genres 60 à 62 : une ligne par valeur, la première choisie.
bool ListeValeurs(uint8_t genre, const std::string& titre, std::function<std::string(uint32_t)> texte) {
    if (!Prendre()) return false;
    L_EntreesSelection()->SupprimerColonnes();
    F_EntreesSelection()->Preparer(genre, nullptr, false, false);
    F_EntreesSelection()->SetCaption(titre);
    ColonneEntreesSelection("1", 150, [texte](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        PreparerCelluleEntreesSelection(liste, r, etat);
        // Here the element of the row is the value to be labelled and not a record number, so no
        // table is searched. A row that cannot be reached stays blank.
        if (AllerALigneEntreesSelection(liste, row)) TexteEntreesSelection(liste, r, texte(LigneSel().Element));
    }, true);
    return ChoisirDepuisLaPremiere();
}

// Les lignes lues comme les libellés propres aux données du brevet : le réglage des codes courts de la
// base compris.
std::string TexteEvaluation(uint32_t v, bool b2i) {
    std::string t;
    // The value is narrowed to one byte for the label functions, as in the other value lists.
    if (b2i) LibelleEvaluationB2I(uint8_t(v), true, t);
    else LibelleEvaluationA2(uint8_t(v), true, t);
    return t;
}
} // namespace

bool SelectionnerEvaluationNiveauA2(QWidget*) {
    return ListeValeurs(60, TraduireCle("EcnSelectionEvaluationNiveauA2"), [](uint32_t v) { return TexteEvaluation(v, false); });
}
bool SelectionnerEvaluationB2I(QWidget*) {
    return ListeValeurs(61, TraduireCle("EcnSelectionEvaluationB2I"), [](uint32_t v) { return TexteEvaluation(v, true); });
}
bool SelectionnerAvisBrevet(QWidget*) {
    return ListeValeurs(62, "Avis", [](uint32_t v) {
        std::string t;
        LibelleAvisBrevet(uint8_t(v), true, t);
        return t;
    });
}
bool SelectionnerReponseConseil() {
    // The same helper serves genre 37: the rows hold opinion values, and TexteAvisOrientation
    // turns each into text.
    return ListeValeurs(37, TraduireCle("EcnSelectionReponseConseil"),
                        [](uint32_t v) {
                            std::string t;
                            TexteAvisOrientation(uint8_t(v), t);
                            return t;
                        });
}

namespace {
// Les lignes des choix de l'orientation : « aucune » d'abord, choisissable, puis les éléments lus.
void RemplirChoixOrientation(uint8_t genre, const std::vector<ElementChoixOrientation>& elements) {
    // The first row is given no element, and this is what the drawing and the answer recognise as
    // "none". It is marked selectable explicitly, whereas the rows below keep the default.
    NouvelleLigne aucune;
    aucune.Genre = genre;
    aucune.Selectionnable = aucune.Rattachee = true;
    AjouterLigneSelection(aucune);
    for (const ElementChoixOrientation& e : elements) {
        NouvelleLigne l;
        l.Genre = genre;
        l.Element = e.Element;
        l.Ordre = e.Ordre;
        l.Rattachee = true;
        // Elements not to be shown are still added, with Affichee false. The line counts of the
        // entries count displayed rows, so hidden ones do not lengthen the list.
        l.Affichee = e.Affiche;
        AjouterLigneSelection(l);
    }
}

// Une colonne d'un choix de l'orientation : le texte de l'élément de la ligne, « aucune » pour la
// première.
TDessinColonne CelluleChoixOrientation(const char* cleAucun, std::function<std::string(uint32_t element)> texte) {
    return [cleAucun, texte](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        PreparerCelluleEntreesSelection(liste, r, etat);
        if (!AllerALigneEntreesSelection(liste, row)) return;
        const uint32_t element = LigneSel().Element;
        if (element == 0) {
            // Only the main column receives a key for "none". The secondary columns pass nullptr
            // and stay empty on that line, so the word is written once.
            if (cleAucun) TexteAucun(liste, r, cleAucun);
            return;
        }
        TexteEntreesSelection(liste, r, texte(element));
    };
}

bool ElementChoisi(uint32_t& element) {
    const std::vector<uint32_t> choisis = ElementsChoisis();
    // Exactly one chosen line is required, but element 0 is accepted: "none" is a real answer
    // here, unlike in SelectionnerMetaMatiere. On failure the caller's value is unchanged.
    if (choisis.size() != 1) return false;
    element = choisis.front();
    return true;
}
} // namespace

bool SelectionnerOrientation(QWidget*, uint32_t niveau, uint32_t& orientation) {
    if (!Prendre()) return false;
    // The fill for genre 32 is registered at each opening, before Preparer, because it carries the
    // level of this call. niveau is captured by value, as the registered function stays in place
    // after the return.
    InscrireGenreSelection(32, {[niveau] { RemplirChoixOrientation(32, OrientationsProposeesAuNiveau(niveau)); }, nullptr});
    L_EntreesSelection()->SupprimerColonnes();
    F_EntreesSelection()->Preparer(32, ActionNouveau(5, 0), false, NouveauPossible() && SansProfesseurConnecte());
    F_EntreesSelection()->SetCaption("Orientations");
    ColonneEntreesSelection("1", 100, CelluleChoixOrientation("TvlConstAucune", [](uint32_t o) {
                                std::string t;
                                OrientationCodeDe(o, t);
                                return t;
                            }), true);
    ColonneEntreesSelection("2", 70, CelluleChoixOrientation(nullptr, [](uint32_t o) {
                                const std::optional<Orientation> r = LireEnregistrement<Orientation>(o);
                                std::string t;
                                if (r) OrientationLibelleCycle(r->Cycle, t);
                                return t;
                            }), true);
    ColonneEntreesSelection("3", 88, CelluleChoixOrientation(nullptr, [niveau](uint32_t o) {
                                // The nature depends on both the level and the orientation of the
                                // row, which is why this column also captures niveau. If no record
                                // is found, the cell is empty.
                                const std::optional<Nature> n = LireEnregistrement<Nature>(NatureOrientationAuNiveau(niveau, o));
                                return n ? n->Libelle.Texte() : std::string();
                            }), true);
    // The answer is read only if the window was validated, so a cancel leaves orientation
    // unchanged.
    return ChoisirDepuisLaPremiere() && ElementChoisi(orientation);
}

bool SelectionnerSpecialite(uint32_t orientation, uint32_t& specialite) {
    if (!Prendre()) return false;
    // As for the orientations, the fill is tied to this call's parent element and must be
    // registered before the list is prepared.
    InscrireGenreSelection(35, {[orientation] { RemplirChoixOrientation(35, SpecialitesProposees(orientation)); }, nullptr});
    L_EntreesSelection()->SupprimerColonnes();
    F_EntreesSelection()->Preparer(35, ActionNouveau(5, 1), false, NouveauPossible() && SansProfesseurConnecte());
    F_EntreesSelection()->SetCaption(TraduireCle("EcnSelectionTitreSpecialites"));
    ColonneEntreesSelection("1", 300, CelluleChoixOrientation("TvlConstAucune", [](uint32_t s) {
                                const std::optional<Specialite> r = LireEnregistrement<Specialite>(s);
                                return r ? r->Libelle.Texte() : std::string();
                            }), true);
    return ChoisirDepuisLaPremiere() && ElementChoisi(specialite);
}

bool SelectionnerOption(QWidget*, uint32_t specialite, uint32_t& option) {
    if (!Prendre()) return false;
    // The options offered depend on the specialty, captured by value. There is no "Nouveau" action
    // in this list, so Preparer receives nullptr and false.
    InscrireGenreSelection(36, {[specialite] { RemplirChoixOrientation(36, OptionsProposees(specialite)); }, nullptr});
    L_EntreesSelection()->SupprimerColonnes();
    F_EntreesSelection()->Preparer(36, nullptr, false, false);
    F_EntreesSelection()->SetCaption("Options");
    ColonneEntreesSelection("1", 200, CelluleChoixOrientation("TvlConstAucune", [](uint32_t o) {
                                std::string t;
                                OptionLibelleCompletDe(o, t);
                                return t;
                            }), true);
    // Rien de choisi d'avance ; toutes les lignes de la table de travail sont montrées.
    ChoixSimple();
    LignesEntreesSelection();
    // No line is preselected, so the user must pick one, be it "none", for ElementChoisi to find
    // its single element.
    return ExecuterEntreesSelection(CompterLignesAffichees()) && ElementChoisi(option);
}

bool SelectionnerEtablissement(QWidget*, uint32_t orientation, uint32_t specialite, uint32_t option, bool unSeulEleve,
                               uint32_t lv1, uint32_t& etablissement) {
    if (!Prendre()) return false;
    // The extract box is offered for a single pupil only and starts unticked at each opening,
    // whatever the previous choice left in the shared options.
    OptionsSelection[41].ExtraitVisible = unSeulEleve;
    OptionsSelection[41].Extrait = false;
    // The four criteria are captured, but Extrait is read from the shared options each time the
    // fill runs. A change of the box is thus taken into account at the next fill without
    // registering the genre again.
    InscrireGenreSelection(41, {[orientation, specialite, option, lv1] {
                                    RemplirChoixOrientation(41, EtablissementsProposes(orientation, specialite, option,
                                                                                       OptionsSelection[41].Extrait, lv1));
                                }, nullptr});
    L_EntreesSelection()->SupprimerColonnes();
    F_EntreesSelection()->Preparer(41, ActionNouveau(5, 2), false, NouveauPossible() && SansProfesseurConnecte());
    F_EntreesSelection()->SetCaption("Etablissements");
    ColonneEntreesSelection("1", 173, CelluleChoixOrientation("TvlConstAucun", [](uint32_t e) {
                                const std::optional<EtablissementAccueil> r = LireEnregistrement<EtablissementAccueil>(e);
                                if (!r) return std::string();
                                // The code is cut to three characters and the whole text to 35.
                                // With a full code, the brackets and space bring the prefix to 6,
                                // which leaves 29 for the name.
                                return ("(" + r->Code.Texte().substr(0, 3) + ") " + r->Nom.Texte()).substr(0, 35);
                            }), true);
    ColonneEntreesSelection("2", 173, CelluleChoixOrientation(nullptr, TexteLanguesEtablissement), true);
    ChoixSimple();
    LignesCroisees();
    return ExecuterEntreesSelection(CompterLignesAffichees()) && ElementChoisi(etablissement);
}

bool SelectionnerSerieBrevet(uint32_t& serie) {
    if (!Prendre()) return false;
    L_EntreesSelection()->SupprimerColonnes();
    F_EntreesSelection()->Preparer(2, nullptr, true, false);
    F_EntreesSelection()->SetCaption(TraduireCle("EcnSelectionSeriesBrevet"));
    ColonneEntreesSelection("1", 324, [](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        PreparerCelluleEntreesSelection(liste, r, etat);
        if (!AllerALigneEntreesSelection(liste, row)) return;
        const LigneSelection l = LigneSel();
        // "None" is handled before the record is read, since element 0 has no exam record behind
        // it.
        if (l.Element == 0) return TexteAucun(liste, r, "TvlConstAucune", 2);
        const std::optional<ExamenScolaire> e = LireEnregistrement<ExamenScolaire>(l.Element);
        if (!e) return;
        auto& c = liste->Canvas();
        // Attached rows are the exams, with the short name from 5 and the long name from 65. The
        // others are series lines, drawn with a grey strip of 20 and the series label. The min
        // calls keep the inner edges inside a cell narrower than these offsets.
        if (l.Rattachee) {
            TexteEntreesSelection(liste, TRect{r.Left + 5, r.Top, std::min(r.Left + 65, r.Right), r.Bottom}, e->Nom.Texte(), 0);
            TexteEntreesSelection(liste, TRect{std::min(r.Left + 65, r.Right), r.Top, r.Right, r.Bottom}, e->NomLong.Texte(), 0);
            return;
        }
        const vcl::TColor fond = c.Brush.Color;
        c.Brush.Color = vcl::TColor(0xE2E2E2);
        c.FillRect(TRect{r.Left, r.Top, std::min(r.Left + 20, r.Right), r.Bottom});
        c.Brush.Color = fond;
        TexteEntreesSelection(liste, TRect{std::min(r.Left + 20, r.Right), r.Top, r.Right, r.Bottom},
                              TraduireCle("TvlExamenScolaireSerie") + " " + e->Serie.Texte());
    }, true);
    // serie is written only after a validated choice. The "none" line gives 0, which counts as a
    // valid answer.
    if (!ChoisirDepuisLaPremiere()) return false;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    if (choisis.empty()) return false;
    serie = choisis.front();
    return true;
}

bool SelectionnerFiliere() {
    if (!Prendre()) return false;
    L_EntreesSelection()->SupprimerColonnes();
    F_EntreesSelection()->Preparer(3, ActionNouveau(1, 7), true, NouveauPossible() && SansProfesseurConnecte());
    F_EntreesSelection()->SetCaption(TraduireCle("EcnSelectionFiliere"));
    ColonneEntreesSelection("1", 300, CelluleTable(UniteFilieres, [](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection& l, bool t) {
                auto& c = liste->Canvas();
                // Headings must be tested first. Their element is the index of a label and not a
                // record, so heading 0 would otherwise be drawn as "none" and another could show
                // the record of the same number. The index is capped at 2, the last label.
                if (l.GenreLigne == 4) {
                    static const char* const cles[] = {"TvlFiliereCollege", "TvlFiliereLycee", "TvlFiliereLyceeProfessionnel"};
                    c.Brush.Color = vcl::clGray;
                    c.FillRect(r);
                    c.Font.SetColor(vcl::clWhite);
                    c.Font.SetStyle(vcl::fsBold);
                    return TexteEntreesSelection(liste, r, TraduireCle(cles[std::min<uint32_t>(l.Element, 2)]));
                }
                if (l.Element == 0) {
                    c.Font.SetColor(vcl::clBlack);
                    return TexteAucun(liste, r, "TvlConstAucune");
                }
                if (!t) return;
                std::string s;
                LireLibelleFiliereCourante(false, s);
                // A stream that no class uses is written in red, on the selected line as well.
                if (!ClasseAFiliere(StockageNumeroRecordCourant(UniteFilieres().Table())))
                    c.Font.SetColor(vcl::clRed);
                TexteEntreesSelection(liste, r, s);
            }), true);
    return ChoisirDepuisLaPremiere();
}

// ---- Classes, groupes, niveaux ------------------------------------------------------------------

bool SelectionnerGroupeOuClasse(QWidget*) {
    if (!CommencerEntreesSelection(15, TraduireCle("EcnSelectionGroupesOuClasses"))) return false;
    ColonneEntreesSelection("1", 200, [](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) {
        // Both cell functions are built once, at the first paint, then reused. Which one draws is
        // decided at each paint from the options of genre 15, so switching between groups and
        // classes needs no new column.
        static const TDessinColonne groupe = CelluleTable(UniteGroupes, CelluleGroupe);
        static const TDessinColonne classe = CelluleTable(UniteClasses, CelluleClasse);
        (OptionsSelection[15].Groupes ? groupe : classe)(liste, col, row, r, etat);
    });
    return ChoisirEntreesSelection();
}

bool SelectionnerClasses(QWidget*, bool avecAucun, bool multiple, bool sansProfPrincipal) {
    if (!Prendre()) return false;
    F_EntreesSelection()->Preparer(sansProfPrincipal ? 14 : 13, nullptr, avecAucun, false);
    F_EntreesSelection()->SetCaption(TraduireCle("TvlConstClasses"));
    F_EntreesSelection()->BoutonAnnuler->SetCaption(TraduireCle("TvlConstFermer"));
    L_EntreesSelection()->SupprimerColonnes();
    // Activating a line validates only in single choice. With several classes to select, it would
    // close the window at the first one.
    ColonneEntreesSelection("1", 250, CelluleTable(UniteClasses, CelluleClasse), !multiple);
    multiple ? ChoixMultiple() : ChoixSimple();
    LignesEntreesSelection(false);
    return ExecuterEntreesSelection(CompterLignesAffichees());
}

bool SelectionnerClassePersonnalisee(QWidget*, bool libelleBulletin) {
    if (!Prendre()) return false;
    F_EntreesSelection()->Preparer(13, nullptr, false, false);
    F_EntreesSelection()->SetCaption(TraduireCle("TvlConstClasses"));
    F_EntreesSelection()->BoutonAnnuler->SetCaption(TraduireCle("TvlConstFermer"));
    L_EntreesSelection()->SupprimerColonnes();
    ColonneEntreesSelection("1", 250, CelluleTable(UniteClasses, [libelleBulletin](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection&, bool t) {
                if (!t) return;
                const Classe& k = RecEntreesSelection<Classe>(UniteClasses());
                // The name is cut to 31 before the mark is added, so a long name cannot push the
                // mark away. libelleBulletin changes only the wording of the mark, not the rows
                // listed.
                std::string s = k.Nom.Texte().substr(0, 31);
                if (k.BulletinPersonnalise)
                    s += " " + TraduireCle(libelleBulletin ? "TvlPersoBulletinPersonnalise" : "EcnSelectionPersonnalise");
                TexteEntreesSelection(liste, r, s, 5);
            }), true);
    ChoixSimple();
    LignesEntreesSelection(false);
    return ExecuterEntreesSelection(CompterLignesAffichees());
}

bool SelectionnerGroupe(QWidget*, bool multiple) {
    if (!CommencerEntreesSelection(12, "Groupe de Tavelin")) return false;
    ColonneEntreesSelection("1", 200, CelluleTable(UniteGroupes, CelluleGroupe));
    // The mode changes only how many lines can be selected. Neither mode preselects a group, and
    // the column has no activation routine.
    multiple ? ChoixMultiple() : ChoixSimple();
    LignesEntreesSelection();
    return ExecuterEntreesSelection(CompterLignesAffichees());
}

bool SelectionnerCorrespondance(QWidget*, uint8_t genre, const std::function<uint32_t()>& proposer) {
    // A kind above 3 is refused before the window is taken. This also ensures that the default
    // branch of the switch stands for kind 3 alone.
    if (genre > 3 || !Prendre()) return false;
    // Valider reste actif à l'ouverture et Annuler marque l'élément sans correspondant, le temps de l'appel
    struct ModeCorrespondance {
        // The global flag is set for the lifetime of this local object. The destructor clears it
        // on each way out, including an exception, so later choices do not open in this mode.
        ModeCorrespondance() { ModeCorrespondanceVyx = true; }
        ~ModeCorrespondance() { ModeCorrespondanceVyx = false; }
    } mode;
    L_EntreesSelection()->SupprimerColonnes();
    switch (genre) {
    case 0:
        F_EntreesSelection()->Preparer(5, nullptr, true, false);
        F_EntreesSelection()->SetCaption(TraduireCle("EcnSelectionCorrespondanceMatieres"));
        ColonneEntreesSelection("1", 50, CelluleTable(UniteMatieres, [](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection&, bool t) {
                    // The code column is left empty for the "none" line, and the label column
                    // writes it, whether the row has element 0 or the record with Ident 1.
                    if (t && RecEntreesSelection<Matiere>(UniteMatieres()).Ident != 1)
                        TexteEntreesSelection(liste, r, RecEntreesSelection<Matiere>(UniteMatieres()).Code.Texte());
                }), true);
        ColonneEntreesSelection("2", 170, CelluleTable(UniteMatieres, [](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection& l, bool t) {
                    if (l.Element == 0 || (t && RecEntreesSelection<Matiere>(UniteMatieres()).Ident == 1))
                        return TexteAucun(liste, r, "TvlConstAucune", 5);
                    if (t) TexteEntreesSelection(liste, r, RecEntreesSelection<Matiere>(UniteMatieres()).Libelle.Texte());
                }), true);
        break;
    case 1:
        F_EntreesSelection()->Preparer(8, nullptr, true, false);
        F_EntreesSelection()->SetCaption(TraduireCle("EcnSelectionCorrespondanceProfesseurs"));
        ColonneEntreesSelection("1", 200, CelluleTable(UniteProfesseurs, CelluleProfesseur), true);
        break;
    case 2:
        F_EntreesSelection()->Preparer(13, nullptr, true, false);
        F_EntreesSelection()->SetCaption(TraduireCle("EcnSelectionCorrespondanceClasses"));
        ColonneEntreesSelection("1", 200, CelluleTable(UniteClasses, CelluleClasse), true);
        break;
    default:
        F_EntreesSelection()->Preparer(12, nullptr, true, false);
        F_EntreesSelection()->SetCaption(TraduireCle("EcnSelectionCorrespondanceGroupes"));
        ColonneEntreesSelection("1", 200, CelluleTable(UniteGroupes, CelluleGroupe), true);
        break;
    }
    ChoixSimple();
    LignesEntreesSelection();
    // The proposal is asked for after the list is prepared, because its row must be looked up
    // there. A missing function or an answer of 0 selects nothing, and so does an element absent
    // from the list.
    if (const uint32_t element = proposer ? proposer() : 0; element != 0)
        if (const int ligne = PositionElementSelection(element); ligne > 0) L_EntreesSelection()->SelectionnerLigne(ligne);
    // The selection is kept in both cases, so a proposed line is still selected when the window
    // appears.
    return ExecuterEntreesSelection(CompterLignesAffichees(), false, true);
}

bool SelectionnerNiveau() {
    if (!Prendre()) return false;
    L_EntreesSelection()->SupprimerColonnes();
    F_EntreesSelection()->Preparer(1, ActionNouveau(5, 0), false, NouveauPossible() && SansProfesseurConnecte());
    F_EntreesSelection()->SetCaption("Niveaux");
    ColonneEntreesSelection("1", 150, CelluleTable(UniteNiveaux, [](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState, const LigneSelection&, bool t) {
                if (!t) return;
                std::string s;
                NiveauDonnerLibelle(true, s);
                // The callback answers true for any class, so the walk serves only to learn
                // whether the level has one. When it returns false, the level is written in red.
                if (!NiveauParcourirClasses(StockageNumeroRecordCourant(UniteNiveaux().Table()), [](void*) { return true; }, nullptr))
                    liste->Canvas().Font.SetColor(vcl::clRed);
                TexteEntreesSelection(liste, r, s);
            }), true);
    return ChoisirDepuisLaPremiere();
}

// ---- Périodes et services -----------------------------------------------------------------------

namespace {
// Le nom d'une période, « Année continue » pour celle du genre continu.
std::string NomPeriodeSelection(uint32_t periode) {
    // The period of kind 3 gets a fixed label in place of its stored name.
    if (GenreDuMot(GenrePeriode(periode)) == 3) return TraduireCle("EcnSelectionAnneeContinue");
    std::string nom;
    RecupererNomPeriode(periode, nom);
    return nom;
}

// Le texte gris d'une ligne qu'on ne peut pas prendre ou changer, blanc sur la sélection.
void EncreLigne(TVyxCustomList* liste, TListVyxDrawState etat, bool active) {
    if (!(etat & gdSelected)) liste->Canvas().Font.SetColor(active ? vcl::clBlack : vcl::clGray);
}

// La période d'une ligne des genres 21 (un lien) et 22 (une période).
uint32_t PeriodeDeLigne(const LigneSelection& l) {
    // In genre 21 the element is a link between a service and a period, so the period is read from
    // it, and a missing link gives 0. In genre 22 the element is already the period.
    if (F_EntreesSelection()->Genre() != 21) return l.Element;
    const auto r = LireEnregistrement<RelationPeriodeService>(l.Element);
    return r ? r->Periode : 0;
}

bool LienActif(uint32_t lien) {
    // The link is read afresh at each paint, so the tick follows a change without refilling the
    // list.
    const auto r = LireEnregistrement<RelationPeriodeService>(lien);
    return r && r->PeriodeActive;
}

void CellulePeriodeActive(TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) {
    PreparerCelluleEntreesSelection(liste, r, etat);
    if (!AllerALigneEntreesSelection(liste, row)) return;
    const LigneSelection l = LigneSel();
    // Column 0 writes the period's name, and any other column draws the tick. Both reflect
    // Cochable: grey ink for the name, the fixed picture for the tick.
    if (col == 0) {
        EncreLigne(liste, etat, l.Cochable);
        return TexteEntreesSelection(liste, r, NomPeriodeSelection(PeriodeDeLigne(l)), 5);
    }
    // In genre 21 the state comes from the stored link. In genre 22 it comes from the work row,
    // because one line stands for several services, and BasculerPeriodeActive must keep that row
    // up to date.
    const bool active = F_EntreesSelection()->Genre() == 21 ? LienActif(l.Element) : l.Rattachee != 0;
    if (active) DessinerCoche(liste, r, l.Cochable ? F_EntreesSelection()->ImageCoche : F_EntreesSelection()->ImageCocheFixe);
}

// L'activation d'une ligne : la première choisie, seulement quand son activité peut changer.
void BasculerPeriodeActive(TVyxCustomList* liste, int, int, TypeToucheDeValidation&, bool& continuer) {
    // Set before any return, so the activation does not lead on to a further entry, whatever
    // happens below.
    continuer = false;
    if (L_EntreesSelection()->NombreLignesSelectionnees() == 0 || !AllerALigneSelection(L_EntreesSelection()->LigneSelectionnee(1))) return;
    // This is a reference to the work table's current record, not a copy. Anything needed after
    // the table moves has to be copied first, as is done with periode in the second branch.
    LigneSelection& l = LigneSel();
    if (!l.Cochable) return;
    TTableStockage* liens = UniteRelationsPeriodeService().Table();
    if (!liens) return;
    bool change = false;
    if (F_EntreesSelection()->Genre() == 21) {
        TPositionSauvee garde(liens);
        const uint32_t service = ServiceCourantSelection();
        if (StockageAllerAuRecord(liens, l.Element)) {
            // The period is read while the cursor is on the link. The services and periods tables
            // are then placed on the matching records, and the link is sought again last, since
            // the change acts on the current records.
            const uint32_t periode = RelationPeriodeServiceCourante().Periode;
            TPositionSauvee gs(UniteServices().Table()), gp(UnitePeriodes().Table());
            StockageAllerAuRecord(UniteServices().Table(), service);
            StockageAllerAuRecord(UnitePeriodes().Table(), periode);
            StockageAllerAuRecord(liens, l.Element);
            change = ActiverDesactiverRelationPeriodeService();
        }
    } else {
        const uint32_t periode = l.Element;
        // One line switches the period for each service of the list. A service that cannot be
        // read, or has no link for this period, is passed over and the others are still handled.
        for (uint32_t s : ServicesPeriodesActives) {
            TPositionSauvee garde(liens);
            const auto lu = LireEnregistrement<Service>(s);
            if (!lu) continue;
            const Service& sv = *lu;
            // un service de classe et de groupe emprunte les liens de son groupe : on ne les change pas par lui
            if (sv.Classe != 0 && sv.Groupe != 0) continue;
            if (!ChercherRelationPeriodeService(periode, s)) continue;
            TPositionSauvee gs(UniteServices().Table()), gp(UnitePeriodes().Table());
            StockageAllerAuRecord(UniteServices().Table(), s);
            StockageAllerAuRecord(UnitePeriodes().Table(), periode);
            // The link is searched a second time once the service and period cursors are in place,
            // so that it is the current record when its state is switched.
            ChercherRelationPeriodeService(periode, s);
            // The call stands on the left of || on purpose: with change first, the short circuit
            // would skip the remaining services after the first success.
            change = ActiverDesactiverRelationPeriodeService() || change;
        }
        // The row is sought again because the loop may have moved the work table. Its Rattachee
        // flag is then inverted and saved, which is what CellulePeriodeActive draws in genre 22.
        if (AllerALigneSelection(L_EntreesSelection()->LigneSelectionnee(1))) {
            LigneSel().Rattachee = !LigneSel().Rattachee;
            StockageModifierRecord(TableSelection);
        }
    }
    // The base is marked as modified once, and only if at least one link was changed.
    if (change) FichierBaseDonnees.MarquerBaseModifiee();
    liste->Invalidate();
}

bool ExecuterPeriodesActives(uint8_t genre) {
    if (!CommencerEntreesSelection(genre, TraduireCle("EcnSelectionPeriodesActives"))) return false;
    // The columns are added directly because they need their own routine, which switches the state
    // where ColonneEntreesSelection could only attach validation. Both columns share it, so a
    // click on the name works like a click on the tick.
    L_EntreesSelection()->AjouterColonne("1", 100, nullptr, nullptr, CellulePeriodeActive, BasculerPeriodeActive, "");
    L_EntreesSelection()->AjouterColonne("2", 50, nullptr, nullptr, CellulePeriodeActive, BasculerPeriodeActive, "");
    ChoixSimple();
    LignesEntreesSelection();
    // The true is the sansMessage argument of the window. Changes are written at each click, so
    // the result returned does not decide whether they are kept.
    return ExecuterEntreesSelection(CompterLignesAffichees(), true);
}
} // namespace

bool SelectionnerPeriode(QWidget*, bool avecAucun) {
    if (!CommencerEntreesSelection(20, TraduireCle("EcnSelectionSelectionner"), avecAucun)) return false;
    ColonneEntreesSelection("1", 170, [](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
        PreparerCelluleEntreesSelection(liste, r, etat);
        if (!AllerALigneEntreesSelection(liste, row)) return;
        const LigneSelection l = LigneSel();
        // An unattached period is written in grey, though it remains in the list.
        EncreLigne(liste, etat, l.Rattachee);
        TexteEntreesSelection(liste, r, l.Element == 0 ? TraduireCle("EcnSelectionAucune") : NomPeriodeSelection(l.Element));
    });
    return ChoisirEntreesSelection();
}

bool SelectionnerServices(QWidget*, bool sousServices) {
    TTableStockage* t = UniteServices().Table();
    // The table is tested before the window is taken, so a failure here leaves the window as it
    // was.
    if (!t || !Prendre()) return false;
    std::string titre;
    {
        TPositionSauvee garde(t);
        const uint32_t service = ServiceCourantSelection();
        if (service == 0 || !StockageAllerAuRecord(t, service)) return false;
        // A sub-service is replaced by its parent, so the title names the main service even when
        // the choice is opened from one of its sub-services. The copy is taken after this move.
        if (ServiceCourant().Principal == 0) ServiceAllerAuPere();
        const Service s = ServiceCourant();
        if (sousServices) {
            // The subject label is read from the current service and must therefore be built
            // inside this block, before the guard restores the cursor.
            titre = TraduireCle("EcnSelectionSousServicesDuService") + " " + LibelleMatiereService();
        } else if (s.Groupe != 0) {
            std::string nom;
            if (const auto g = LireEnregistrement<Groupe>(s.Groupe)) nom = g->Nom.Texte();
            titre = TraduireCle("TvlConstServices") + " " + TraduireCle("EcnSelectionDuGroupe") + " " + nom;
        } else {
            std::string nom;
            if (const auto c = LireEnregistrement<Classe>(s.Classe)) nom = c->Nom.Texte();
            titre = TraduireCle("TvlConstServices") + " " + TraduireCle("EcnSelectionDeLaClasse") + " " + nom;
        }
    }
    F_EntreesSelection()->SetCaption(titre);
    F_EntreesSelection()->Preparer(sousServices ? 24 : 23, nullptr, false, false);
    F_EntreesSelection()->BoutonAnnuler->SetCaption(TraduireCle("TvlConstFermer"));
    L_EntreesSelection()->SupprimerColonnes();
    // les services principaux sur fond jaune, leurs sous-services sur fond blanc
    const auto fond = [](TVyxCustomList* liste, const TRect& r, TListVyxDrawState etat) {
        // CelluleTable has already painted a white ground, so the yellow is painted over it before
        // the text. The selected line keeps its navy ground. The test reads the current service,
        // hence the call after the check on t.
        if (!(etat & gdSelected) && ServiceCourant().Principal) {
            liste->Canvas().Brush.Color = vcl::clYellow;
            liste->Canvas().FillRect(r);
        }
    };
    ColonneEntreesSelection("1", 200, CelluleTable(UniteServices, [fond](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState etat, const LigneSelection&, bool t) {
                if (!t) return;
                fond(liste, r, etat);
                // A main service with sub-services in the displayed period starts its text at 17,
                // and any other line at 2.
                TexteEntreesSelection(liste, r, LibelleMatiereService(), ServiceCourant().Principal && ServiceCompterSousServices(true, AffichagePeriodes.Selection.Periode) > 0 ? 17 : 2);
            }));
    ColonneEntreesSelection("2", 150, CelluleTable(UniteServices, [fond](TVyxCustomList* liste, int, TRect& r, TListVyxDrawState etat, const LigneSelection&, bool t) {
                if (!t) return;
                fond(liste, r, etat);
                // A main service with sub-services shows the number of teachers found in them in
                // place of a single name. Otherwise the name is written only if the teacher's
                // record can be read, so a service without one has an empty cell.
                if (ServiceCourant().Principal && ServiceAvecSousServices())
                    return TexteEntreesSelection(liste, r, std::to_string(ServiceCompterProfesseursSousServices()) + " " + TraduireCle("TvlAffServiceCoEnseignants"));
                const uint32_t professeur = ServiceCourant().Professeur;
                if (LireEnregistrement<Professeur>(professeur)) TexteEntreesSelection(liste, r, FormaterNomPrenomProfesseur(professeur, false, true));
            }));
    ChoixSimple(false);
    LignesEntreesSelection();
    return ExecuterEntreesSelection(CompterLignesAffichees());
}

bool SelectionnerPeriodesActivesService(QWidget*) { return ExecuterPeriodesActives(21); }

bool SelectionnerPeriodesActivesServices(const std::vector<uint32_t>& services) {
    // The window is tested before the shared list of services is replaced. A choice of genre 22
    // already open still works from that list and must not see it change.
    if (!SelectionLibre()) return false;
    ServicesPeriodesActives = services;
    return ExecuterPeriodesActives(22);
}

namespace {
// L'onglet des services montré, en modification.
bool OngletServicesModifiable() {
    // The window is tested for existence before its visibility is read, and the access right comes
    // last.
    return FicheServices() && FicheServices()->isVisible() && AdministrationEcrans.AccesModification();
}

void ActualiserServices() {
    if (FicheServices()) FicheServices()->Actualiser();
}
} // namespace

void InitialiserEntreesSelection() {
    TRegistreCoquille& r = RegistreCoquille();
    // One command object is used for both registrations. The second changes its identifier, label,
    // order and functions, and keeps the menu and the tab mask of the first.
    TCommandeCoquille c;
    c.Id = "CmdPeriodesActivesService";
    c.Libelle = "EcnSelectionCmdPeriodesActivesService";
    c.Menu = "MenuEdition";
    c.Ordre = 60;
    // The mask has one bit per tab, so this value, 4, selects the tab of index 2.
    c.Onglets = 1u << 2;
    c.Active = [] { return OngletServicesModifiable() && LigneCouranteServices() >= 0; };
    c.Executer = [](int32_t) {
        const int32_t ligne = LigneCouranteServices();
        TTableStockage* t = UniteServices().Table();
        // The line is checked again when the command runs, against the current size of the list,
        // because Active was evaluated at an earlier moment.
        if (ligne < 0 || !t || size_t(ligne) >= ListeServices().Lignes.size()) return;
        {
            // The services table stays on the chosen service for the whole time the window is
            // open. The guard ends with the block, so the refresh starts with the cursor restored.
            TPositionSauvee garde(t);
            if (!StockageAllerAuRecord(t, ListeServices().Lignes[size_t(ligne)].Service)) return;
            SelectionnerPeriodesActivesService(FicheServices());
        }
        ActualiserServices();
    };
    r.AjouterCommande(c);
    c.Id = "CmdPeriodesActivesServices";
    c.Libelle = "EcnSelectionCmdPeriodesActivesServices";
    c.Ordre = 61;
    c.Active = [] { return OngletServicesModifiable() && !ServicesSelectionnes().empty(); };
    // The selection is read at the time of the click and copied into the shared list, so it need
    // not stay the same while the window is open.
    c.Executer = [](int32_t) {
        SelectionnerPeriodesActivesServices(ServicesSelectionnes());
        ActualiserServices();
    };
    r.AjouterCommande(c);
    // Un régime créé ou renommé dans sa petite liste paraît aussitôt dans la sélection des régimes ouverte.
    DialoguesEcrans.PreparerSelectionRegimes = [] {
        // The hook acts only on a visible window showing genre 30. Preparing the regimes over
        // another choice would replace its rows and its "Nouveau" action.
        if (!FicheSelection || !FicheSelection->isVisible() || FicheSelection->Genre() != 30) return;
        PreparerRegimes();
        ActualiserSelection();
    };
}
void FinaliserEntreesSelection() {}

} // namespace tvl
