// Le gestionnaire de colonnes : chargement d'un genre de liste depuis le catalogue, puis chaque
// changement du sélecteur ou de la liste paramétrable écrit dans le catalogue. Toute opération de
// l'interface laisse la ligne courante du catalogue où elle l'a trouvée.
#include "print/engine/GestionnaireColonnes.h"

#include <algorithm>
#include <iterator>

#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSelec.h"
#include "dialogs/ColonnesListes.h"
#include "objectdb/Traduction.h"
#include "print/CoquillePourImpression.h"

namespace tvl {

using namespace vcl;


namespace {

// Keeps three views of one list kind in step: the flags, order and width stored in the catalogue,
// the two sides of the selector, and the columns of the configurable list. The selector's sets
// hold catalogue record numbers, so drawing a cell or applying a choice means going to that record
// and reading the one shared current line. ChargerColonnes comes first, since it sets GenreListe
// and creates the columns that the other operations look up by name. Moves change only Ordre in
// the catalogue; AppliquerColonnes then writes the display flags and carries both to the list, and
// RemplirSelection rebuilds the sets from what was stored.
constexpr const char* kObligatoires[] = {
    "ColEleveNom",          "ColElevePrenom",       "ColEleveNaissance",      "ColEleveSexe",
    "ColCEleveNom",         "ColCElevePrenom",      "ColGEleveNom",           "ColGElevePrenom",
    "ColProfNom",           "ColProfPrenom",        "ColResponsableNom",      "ColMaitreDeStageNom",
    "ColPersonnelNom",      "ColPersonnelPrenoms",  "ColInspecteurNom",       "ColInspecteurPrenoms",
    "ColAbsenceEleveNomEleve", "ColClasseNom",      "ColGroupeNom",           "ColMatiereCode",
    "ColMatiereLibelle",    "ColPunEleveClasse",    "ColPunEleveNom",         "ColPunProgEleveClasse",
    "ColPunProgEleveNom",   "ColSanEleveClasse",    "ColSanEleveNom"};

// La position du catalogue est gardée pendant l'opération.
class PositionCatalogue {
public:
    PositionCatalogue() { ColonnesListesSauverPosition(); }
    ~PositionCatalogue() { ColonnesListesRestaurerPosition(); }
    PositionCatalogue(const PositionCatalogue&) = delete;
    PositionCatalogue& operator=(const PositionCatalogue&) = delete;
};

// Les lignes d'un genre dans l'ordre du catalogue (genre puis ordre) ; action reçoit la ligne
// courante et son numéro d'enregistrement.
template <class Action> void ParcourirGenre(uint8_t genre, Action action) {
    if (!CatalogueColonnesListes) return;
    LigneColonneListe& l = LigneCouranteColonnes();
    // The current line doubles as the search key: genre with order 0 aims at the start of the
    // genre. These two writes are never stored as a record.
    l.GenreListe = genre;
    l.Ordre = 0;
    StockageChercherCle(CatalogueColonnesListes, 2);
    if (StockageStatut != 1 && StockageStatut != 2) return;
    // The genre is tested before the first call too, so a genre without lines runs no action. l is
    // refreshed by each step forward, so an action must leave the catalogue on the record it was
    // given, or the walk goes on from elsewhere.
    for (bool ok = true; ok && l.GenreListe == genre; ok = StockageAllerAuSuivant(CatalogueColonnesListes, 2))
        action(l, StockageNumeroRecordCourant(CatalogueColonnesListes));
}

// Makes a record current, after which LigneCouranteColonnes describes it. Number 0 and an absent
// catalogue give false, and the callers then skip that column instead of writing to whatever line
// was current.
bool AllerA(uint32_t enregistrement) {
    return CatalogueColonnesListes && enregistrement > 0 && StockageAllerAuRecord(CatalogueColonnesListes, enregistrement);
}

// Le titre d'une liste du sélecteur, en gras, centré et coupé en mots sur toute la ligne.
TDessinColonne TitreSelecteur(const char* cle) {
    // The lambda keeps the pointer cle, not a copy of the text, so the key must outlive the list;
    // the callers pass literals.
    return [cle](TVyxCustomList* liste, int, int, TRect& rect, TListVyxDrawState) {
        TCanvas& c = liste->Canvas();
        c.Font.SetStyle(fsBold);
        // The rectangle starts at 0 and reaches at least the client width, whatever the column
        // being drawn, so both columns of a list paint the same title in the same place.
        DessinerTexteCentreMultiligne(c, Rect(0, rect.Top, std::max(rect.Right, liste->LargeurClient()), rect.Bottom),
                                      TraduireCle(cle), true);
        c.Font.SetStyle(0);
    };
}

// Une cellule du sélecteur : texte court ou libellé de la colonne de la ligne ; les colonnes
// obligatoires en rouge du côté imprimé ; les colonnes d'envoi montrent leur image.
TDessinColonne CelluleSelecteur(TVyxSelection* selection, bool origine, bool court) {
    // The sets are read at drawing time through selection, so refilling them and invalidating the
    // lists is enough; the columns need not be recreated.
    return [selection, origine, court](TVyxCustomList* liste, int, int row, TRect& rect, TListVyxDrawState) {
        const LongSet& elements = origine ? selection->ElementsOrigine : selection->ElementsDestination;
        // Converts a grid row to a position in the set, which counts from 1: with 2 title rows,
        // row 2 gives element 1. Title rows give less than 1, and rows past the last element are
        // left undrawn.
        const int i = row - liste->FixedRows() + 1;
        if (i < 1 || uint32_t(i) > elements.Nombre || !CatalogueColonnesListes) return;
        // A repaint can fall in the middle of another use of the catalogue, so the position is
        // saved before AllerA moves it.
        TPositionSauvee position(CatalogueColonnesListes);
        if (!AllerA(elements[uint32_t(i)])) return;
        const LigneColonneListe& l = LigneCouranteColonnes();
        const std::string nom = l.Nom.Texte();
        TCanvas& c = liste->Canvas();
        if (court && (nom == "ColPunPubliCourrIco" || nom == "ColSanPubliCourrIco" || nom == "ColPunPubliSmsIco" ||
                      nom == "ColSanPubliSmsIco")) {
            c.FillRect(rect);
            const bool sms = nom.find("Sms") != std::string::npos;
            const QImage image = sms ? CoquilleImpression.ImageSms() : CoquilleImpression.ImageCourrier();
            if (!image.isNull()) c.Draw(rect.Left + 5, rect.Top + (rect.Height() - image.height()) / 2, image);
            return;
        }
        if (!origine && EstColonneObligatoire(nom)) c.Font.SetColor(clRed);
        DessinerTexteCellule(c, rect, 2, 0, court ? l.LibelleCourt.Texte() : l.LibelleLong.Texte(), DT_LEFT | DT_VCENTER);
    };
}

} // namespace

// An exact, case-sensitive search of the table. The same answer colours the cell red and makes
// EstColonneDeplacable refuse the column.
bool EstColonneObligatoire(const std::string& nom) {
    return std::find_if(std::begin(kObligatoires), std::end(kObligatoires), [&](const char* o) { return nom == o; }) !=
           std::end(kObligatoires);
}

TGestionnaireColonnes::TGestionnaireColonnes(TVyxSelection* selection, TVyxSortedStringList* liste)
    : Selection(selection), Liste(liste) {}

// Frees nothing: the selector and the list belong to others, and only the pointers are cleared.
TGestionnaireColonnes::~TGestionnaireColonnes() {
    Selection = nullptr;
    Liste = nullptr;
}

// Rebuilds the selector columns, the two sets and the list columns for one genre. No
// PositionCatalogue is held here, unlike in the interface operations, so the current record of the
// catalogue has moved on return.
void TGestionnaireColonnes::ChargerColonnes(uint8_t genreListe, TDessinColonne dessinerTitre,
                                            TDessinColonne dessinerCellule, TEditionColonne saisir) {
    GenreListe = genreListe;
    Liste->Hide();
    Liste->SupprimerColonnes();
    // Les deux listes du sélecteur : texte court et libellé.
    for (bool origine : {true, false}) {
        TVyxStringList* l = origine ? Selection->ListeOrigine : Selection->ListeDestination;
        l->ViderSelection();
        l->SupprimerColonnes();
        const char* titre = origine ? "TvlRepImpressionDisponibles" : "TvlRepImpressionImprimees";
        l->AjouterColonne(origine ? "1" : "3", LargeurAbrege, TitreSelecteur(titre), nullptr,
                          CelluleSelecteur(Selection, origine, true), nullptr, "");
        // The width 207 is provisional; the end of the method replaces it with the room left in
        // the list.
        l->AjouterColonne(origine ? "2" : "4", 207, TitreSelecteur(titre), nullptr,
                          CelluleSelecteur(Selection, origine, false), nullptr, "");
    }
    LongSetVider(Selection->ElementsOrigine);
    LongSetVider(Selection->ElementsDestination);
    // First walk: each line of the genre becomes a list column, but only the available ones enter
    // the selector. Slot 9 of Largeurs is the one ActualiserInfosColonnes writes back.
    ParcourirGenre(GenreListe, [&](const LigneColonneListe& l, uint32_t enregistrement) {
        if (l.Drapeaux & kColonneDisponible) Selection->AjouterElement(enregistrement, l.Drapeaux & kColonneAffichee);
        Liste->AjouterColonne(l.Nom.Texte(), l.Largeurs[9], dessinerTitre, nullptr, dessinerCellule, saisir, "");
    });
    // Second walk, once all the columns exist: moving a column to its rank during the first walk
    // could aim at a place not yet created.
    ParcourirGenre(GenreListe, [&](const LigneColonneListe& l, uint32_t) {
        const std::string nom = l.Nom.Texte();
        Liste->DeplacerColonneNommee(nom, int(l.Ordre));
        const bool imprimable = l.Drapeaux & kColonneDisponible;
        Liste->DefinirColonneNommeeAffichable(nom, imprimable);
        // Both flags are needed: a column marked displayed but not available stays in the list,
        // hidden.
        Liste->AfficherColonneNommee(nom, imprimable && (l.Drapeaux & kColonneAffichee));
    });
    Liste->Show();
    for (TVyxStringList* l : {Selection->ListeOrigine, Selection->ListeDestination}) {
        l->EcrireLargeurColonne(1, LargeurAbrege);
        // The label column takes what the short text leaves: a list 300 wide with LargeurAbrege 45
        // gives 255. A list narrower than that gives 0, not a negative width.
        l->EcrireLargeurColonne(2, std::max(0, l->Width() - LargeurAbrege));
    }
    Selection->ActualiserBoutons();
}

// Empties both sets, then refills them from the stored flags. It moves the catalogue without
// restoring it, so the caller must hold the position guard.
void TGestionnaireColonnes::AjouterSelection() {
    LongSetVider(Selection->ElementsOrigine);
    LongSetVider(Selection->ElementsDestination);
    ParcourirGenre(GenreListe, [&](const LigneColonneListe& l, uint32_t enregistrement) {
        if (l.Drapeaux & kColonneDisponible) Selection->AjouterElement(enregistrement, l.Drapeaux & kColonneAffichee);
    });
}

void TGestionnaireColonnes::RemplirSelection() {
    PositionCatalogue garde;
    Selection->ListeOrigine->ViderSelection();
    Selection->ListeDestination->ViderSelection();
    AjouterSelection();
    Selection->ActualiserBoutons();
    Selection->ListeOrigine->Invalidate();
    Selection->ListeDestination->Invalidate();
}

void TGestionnaireColonnes::TrierColonnes(int32_t) {}

// Stores the rank and width that the user gave to the list columns; the flags are untouched. The
// loop follows the list and finds each record by name, because walking the catalogue by order
// while rewriting Ordre would move records under the walk. A column without a record is skipped.
void TGestionnaireColonnes::ActualiserInfosColonnes() {
    PositionCatalogue garde;
    for (int n = 1; n <= Liste->LireNombreColonnes(); ++n) {
        const std::string nom = Liste->LireNomColonne(n);
        if (!ChercherColonneListe(GenreListe, nom)) continue;
        LigneColonneListe& l = LigneCouranteColonnes();
        l.Ordre = uint32_t(Liste->LireRangColonne(n));
        l.Largeurs[9] = Liste->LireLargeurColonne(n);
        StockageModifierRecord(CatalogueColonnesListes);
    }
}

// autre prend ordreAutre ; chaque élément qui le suit du côté imprimé prend son propre ordre + 1.
void TGestionnaireColonnes::Renumeroter(uint32_t autre, uint32_t ordreAutre) {
    // With printed records 7, 8, 9 at orders 3, 3, 4, the call for 8 with order 4 gives 8 order 4
    // and 9 order 5, while 7 keeps 3. An autre that is not on the printed side changes nothing.
    const LongSet& d = Selection->ElementsDestination;
    uint32_t position = 0;
    for (uint32_t i = 1; i <= d.Nombre && !position; ++i)
        if (d[i] == autre) position = i;
    if (!position) return;
    for (uint32_t i = position; i <= d.Nombre; ++i) {
        if (!AllerA(d[i])) continue;
        LigneColonneListe& l = LigneCouranteColonnes();
        l.Ordre = i == position ? ordreAutre : l.Ordre + 1;
        StockageModifierRecord(CatalogueColonnesListes);
    }
}

void TGestionnaireColonnes::DescendreColonne(uint32_t colonne, uint32_t autre) { Deplacer(colonne, autre, false); }

// Comme la descente : les colonnes qui suivent gardent des ordres distincts.
void TGestionnaireColonnes::MonterColonne(uint32_t colonne, uint32_t autre) { Deplacer(colonne, autre, true); }

// Les deux colonnes échangent leurs ordres quand elles sont déjà dans le sens du mouvement ; sinon
// l'autre colonne et celles qui la suivent prennent la place d'après.
void TGestionnaireColonnes::Deplacer(uint32_t colonne, uint32_t autre, bool monter) {
    PositionCatalogue garde;
    if (!AllerA(colonne)) return;
    // Both orders are copied before any write, since there is only one current line and the next
    // AllerA replaces it.
    const uint32_t o1 = LigneCouranteColonnes().Ordre;
    if (!AllerA(autre)) return;
    const uint32_t o2 = LigneCouranteColonnes().Ordre;
    // Moving down with orders 3 and 4 swaps them to 4 and 3. Equal orders fail the strict test, as
    // a swap would change nothing, and go to Renumeroter.
    if (monter ? o2 < o1 : o1 < o2) {
        // The current record is still autre here, so it is written first; AllerA must then bring
        // colonne back before it receives o2.
        LigneCouranteColonnes().Ordre = o1;
        StockageModifierRecord(CatalogueColonnesListes);
        AllerA(colonne);
        LigneCouranteColonnes().Ordre = o2;
        StockageModifierRecord(CatalogueColonnesListes);
        return;
    }
    // With both orders at 3, autre takes 4, and those after it are pushed by one to leave room.
    Renumeroter(autre, (monter ? o2 : o1) + 1);
}

void TGestionnaireColonnes::AppliquerColonnes() {
    PositionCatalogue garde;
    const bool visible = Liste->Visible();
    Liste->Hide();
    const LongSet& o = Selection->ElementsOrigine;
    const LongSet& d = Selection->ElementsDestination;
    // An empty printed side is refused without writing anything; the RemplirSelection at the end
    // then puts the selector back to the stored choice.
    if (d.Nombre == 0) {
        AfficherMessage(true, TraduireCle("TvlImpColonnesParametrablesColonneObligatoire"),
                        TraduireCle("TvlImpColonnesParametrablesOperationImpossible"), gmInformation, mbOK);
    } else {
        for (uint32_t i = 1; i <= o.Nombre; ++i) {
            if (!AllerA(o[i])) continue;
            LigneColonneListe& l = LigneCouranteColonnes();
            l.Drapeaux &= uint8_t(~kColonneAffichee);
            StockageModifierRecord(CatalogueColonnesListes);
            Liste->AfficherColonneNommee(l.Nom.Texte(), false);
        }
        for (uint32_t i = 1; i <= d.Nombre; ++i) {
            if (!AllerA(d[i])) continue;
            LigneColonneListe& l = LigneCouranteColonnes();
            l.Drapeaux |= kColonneAffichee;
            StockageModifierRecord(CatalogueColonnesListes);
            const std::string nom = l.Nom.Texte();
            Liste->AfficherColonneNommee(nom, true);
            // The rank comes from the stored Ordre, not from the position i in the set, so moves
            // must have been saved by DescendreColonne or MonterColonne beforehand.
            Liste->DeplacerColonneNommee(nom, int(l.Ordre));
        }
    }
    // Restores the earlier state instead of calling Show, so a list that was hidden stays hidden.
    Liste->SetVisible(visible);
    RemplirSelection();
}

// A record that cannot be reached counts as not movable, just like a mandatory column.
bool TGestionnaireColonnes::EstColonneDeplacable(uint32_t colonne) {
    PositionCatalogue garde;
    if (!AllerA(colonne)) return false;
    return !EstColonneObligatoire(LigneCouranteColonnes().Nom.Texte());
}

} // namespace tvl
