/*
 * Lays out and prints the absence or lateness statistics by reason as a flat list of typed rows.
 * Imprimer hands a print pass the Remplir callback; Remplir asks the view's Source for the figures
 * of the checked classes, has LignesImpStatMotif turn them into rows for the given page capacity,
 * and pours these into the row table. The report then takes the rows one at a time, and
 * DessinerCellule draws the current one, its kind deciding which of the eight columns carry text.
 * FormShow loads the saved options before a print, and FormClose writes them back.
 */
#include "schoollife/stats/ImpStatMotifAbsRet.h"

#include <QCheckBox>
#include <QGroupBox>
#include <algorithm>

#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {

using namespace vcl;

namespace {

// Keys of the two options in the stored print properties. FormShow reads and FormClose writes the
// same names, so after a rename the settings saved earlier are no longer found and the default
// true applies.
constexpr const char* kTauxGlobalImpStatMotif = "BAvecTauxGlobal";
constexpr const char* kTauxParStatutImpStatMotif = "BAvecTauxParStatut";
constexpr int kColonnesImpStatMotif = 8;
// Percentages of the body width, adding up to 100. Columns 2 to 6 (5 + 5 + 10 + 15 + 20 = 55) sit
// under the reason's title: 5 for the colour, 5 for the code and 45 for the label; each rate has
// 20.
constexpr std::array<double, kColonnesImpStatMotif> kPartsImpStatMotif = {5, 5, 5, 10, 15, 20, 20, 20};
constexpr uint8_t kQuatreBordsImpStatMotif = bcHaut | bcDroite | bcBas | bcGauche;

// The form constructed last and not yet destroyed. A second form takes the place of the first,
// which is why the destructor compares before clearing.
TFicheImpStatMotifAbsRet* ouverteImpStatMotif = nullptr;

// The rows as the filling appends them, numbered by the document.
struct RangeesImpStatMotif {
    // Its size is also the index of the next row, which the page test in LignesImpStatMotif relies
    // on; every printed line, blank ones included, must therefore be an element here.
    std::vector<LigneImpStatMotif> v;
    // The reference returned points into the vector and is invalidated by the next append, so a
    // row has to be filled in before another one is asked for.
    LigneImpStatMotif& Nouvelle(uint8_t genre) {
        LigneImpStatMotif& l = v.emplace_back();
        l.Genre = genre;
        l.CouleurTexte = clBlack;
        l.CouleurFond = clWhite;
        return l;
    }
    void Vides(int n) {
        for (int i = 0; i < n; ++i) Nouvelle(kVideImpStatMotif);
    }
    void Titre(const std::string& texte) {
        LigneImpStatMotif& l = Nouvelle(kTitreImpStatMotif);
        l.Texte.Affecter(texte);
        l.Gras = 1;
    }
    // The second text goes to the right-hand columns 7 and 8; left out, that cell is drawn empty.
    void Retrait(const std::string& texte, const std::string& statut = {}) {
        LigneImpStatMotif& l = Nouvelle(kRetraitImpStatMotif);
        l.Texte.Affecter(texte);
        l.TexteStatut.Affecter(statut);
    }
};

// Adds exactly three rows: title, blank, column titles. The same block serves the first page and
// the following ones, where the continuation word is put between the title and the colon.
void EnteteTableauImpStatMotif(RangeesImpStatMotif& r, bool retards, bool plusieurs, bool suite) {
    const char* cle = retards ? (plusieurs ? "EcnImpStatRetardMotifTauxAbsClassesCiDessus" : "EcnImpStatRetardMotifTauxAbsClasseCiDessus")
                              : (plusieurs ? "EcnImpStatAbsenceMotifTauxAbsClassesCiDessus" : "EcnImpStatAbsenceMotifTauxAbsClasseCiDessus");
    r.Titre(TraduireCle(cle) + (suite ? " " + TraduireCle("EcnImpStatAbsenceMotifSuite") : std::string()) + " :");
    r.Vides(1);
    LigneImpStatMotif& l = r.Nouvelle(kEnteteImpStatMotif);
    l.Texte.Affecter(TraduireCle("TvlConstMotif"));
    l.TauxClasse.Affecter(TraduireCle("TvlAffStatMotifAbsRetTauxClasse"));
    l.TauxEtab.Affecter(TraduireCle("TvlAffStatMotifAbsRetTauxEtab"));
    l.Gras = 1;
    l.CouleurFond = clSilver;
}

} // namespace

// Builds the rows from top to bottom in print order: the classes block, the reasons table, then
// the shares by status. With the global rate the first block gives the establishment's figure and
// one figure per class; without it, only the class names, wrapped.
std::vector<LigneImpStatMotif> LignesImpStatMotif(const SourceImpStatMotif& s, const OptionsImpStatMotif& o, uint32_t parPage,
                                                  const std::function<std::vector<std::string>(const std::string&)>& couperNoms) {
    RangeesImpStatMotif r;
    const bool plusieurs = s.Classes.size() >= 2;
    // The status option may still be true for lateness, where its box is merely hidden, so the
    // kind of statistics is tested as well.
    const bool statuts = o.AvecTauxParStatut && !s.Retards;
    r.Vides(2);
    if (o.AvecTauxGlobal)
        r.Titre(TraduireCle(s.Retards ? "EcnImpStatRetardMotifNombreGlobal" : "EcnImpStatAbsenceMotifTauxGlobal") + " :");
    else
        r.Titre(TraduireCle(plusieurs ? "EcnImpStatAbsenceMotifClassesConcernees" : "EcnImpStatAbsenceMotifClasseConcernee") + " :");
    r.Vides(1);
    if (o.AvecTauxGlobal) {
        r.Retrait("- " + TraduireCle("EcnImpStatAbsenceMotifDeLEtablissement") + " : " + s.ChiffreEtab);
    } else {
        std::string noms;
        for (const ClasseImpStatMotif& c : s.Classes) noms += (noms.empty() ? "" : ", ") + c.Nom;
        // Without a wrapping function the joined names stay one line, and only the field's
        // capacity below cuts them.
        std::vector<std::string> lignes = couperNoms ? couperNoms(noms) : std::vector<std::string>{noms};
        // A wrapper that returns nothing still leaves one names row, so the block is never without
        // a line under its title.
        if (lignes.empty()) lignes.emplace_back();
        // Derived from the field itself, so that a change of its length in the row type moves the
        // cut along with it.
        constexpr size_t capacite = sizeof(LigneImpStatMotif::Noms) - 1;
        for (std::string reste : lignes) {
            // a line the field cannot hold whole loses no name: the rest on the next row
            while (reste.size() > capacite) {
                // The search starts one short of the capacity so that the blank, kept at the end
                // of the piece, still fits. With a capacity of 255 and a last blank at index 250,
                // the piece takes 251 characters and the next row starts on a name.
                const size_t blanc = reste.rfind(' ', capacite - 1);
                // With no blank, or one at the very start, the text is cut hard at the capacity.
                // The cut is thus never zero, and the loop always shortens the rest.
                const size_t coupe = blanc == std::string::npos || blanc == 0 ? capacite : blanc + 1;
                r.Nouvelle(kNomsClassesImpStatMotif).Noms.Affecter(reste.substr(0, coupe));
                reste.erase(0, coupe);
            }
            r.Nouvelle(kNomsClassesImpStatMotif).Noms.Affecter(reste);
        }
    }
    r.Vides(1);
    if (o.AvecTauxGlobal) {
        r.Retrait("- " + TraduireCle("EcnImpStatAbsenceMotifParClasse") + " :");
        r.Vides(1);
        const size_t n = s.Classes.size();
        // Above four classes the list is set in two columns read downwards. Five classes give (5 +
        // 1) / 2 = 3 rows: 1 and 4, 2 and 5, then 3 alone; four classes keep four rows of one.
        const size_t lignes = n > 4 ? (n + 1) / 2 : n;
        for (size_t i = 0; i < lignes; ++i) {
            LigneImpStatMotif& l = r.Nouvelle(kClassesImpStatMotif);
            l.Classe1.Affecter(s.Classes[i].Nom);
            l.ChiffreClasse1.Affecter(s.Classes[i].Chiffre);
            // With an odd number of classes the last row has no partner; the test keeps the index
            // inside the list.
            if (n > 4 && i + lignes < n) {
                l.Classe2.Affecter(s.Classes[i + lignes].Nom);
                l.ChiffreClasse2.Affecter(s.Classes[i + lignes].Chiffre);
            }
        }
    }
    r.Vides(2);
    EnteteTableauImpStatMotif(r, s.Retards, plusieurs, false);
    for (const MotifImpStatMotif& m : s.Motifs) {
        // A size that is a multiple of the page capacity means the next row opens a page. With 40
        // rows to a page, a reason due at index 40 is preceded by the three heading rows and lands
        // at index 43. A capacity of 0 turns the repetition off and keeps the modulo from dividing
        // by zero.
        if (parPage != 0 && r.v.size() % parPage == 0) EnteteTableauImpStatMotif(r, s.Retards, plusieurs, true);
        LigneImpStatMotif& l = r.Nouvelle(kMotifImpStatMotif);
        // Only the colour cell changes in black and white; white leaves an empty framed box in
        // front of the code.
        l.CouleurMotif = o.NoirEtBlanc ? uint32_t(clWhite) : m.Couleur;
        l.Code.Affecter(m.Code);
        l.Texte.Affecter(m.Libelle);
        l.TauxClasse.Affecter(m.TauxClasse);
        l.TauxEtab.Affecter(m.TauxEtab);
    }
    if (statuts) {
        r.Vides(2);
        r.Titre(TraduireCle(plusieurs ? "EcnImpStatAbsenceMotifTauxAbsClassesSatutCiDessus" : "EcnImpStatAbsenceMotifTauxAbsClasseSatutCiDessus") +
                " :");
        r.Vides(1);
        // The order must stay that of the Statuts array, which is read with the same index: first
        // the classes' share, then the establishment's between brackets.
        const std::array<const char*, 3> mots = {"EcnAffStatMotifAbsRetSante", "EcnAffStatMotifAbsRetNonRecevable",
                                                 "EcnAffStatMotifAbsRetDansEtablissement"};
        for (size_t k = 0; k < mots.size(); ++k)
            r.Retrait("- " + TraduireCle("TvlMenusAbsences") + " " + TraduireCle(mots[k]),
                      ":  " + s.Statuts[k][0] + "  (" + TraduireCle("EcnAffStatMotifAbsRetTauxEtablissement") + " " + s.Statuts[k][1] + ")");
    }
    return r.v;
}

// ---- the form -------------------------------------------------------------------------------------

TFicheImpStatMotifAbsRet::TFicheImpStatMotifAbsRet(DemandeImpStatMotif demande, QWidget* owner) : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpStatMotifAbsRet");
    // Set before the controls are made: the group's height, the visibility of the second box and
    // the settings key returned by Cle() all depend on it.
    Retards = Demande.Retards;
    ReglagesPanneauImpression r;
    r.Ressources = true;
    r.SansOptionsDeListe = true;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, r);
    RelierFicheImpression(this);
    // The lateness group is 20 lower, the distance between the two boxes (18 and 38), since it
    // shows the first one only.
    GroupBoxOptions = vcl::Child<QGroupBox>(this, "GroupBoxOptions").Bounds(0, 0, 440, Retards ? 46 : 66);
    GroupBoxOptions->hide();
    CheckBoxAvecTauxGlobal = vcl::Child<QCheckBox>(GroupBoxOptions, "CheckBoxAvecTauxGlobal").Bounds(10, 18, 420, 18);
    CheckBoxAvecTauxParStatut = vcl::Child<QCheckBox>(GroupBoxOptions, "CheckBoxAvecTauxParStatut").Bounds(10, 38, 420, 18);
    CheckBoxAvecTauxParStatut->setVisible(!Retards);
    // The boxes write straight into the fields, which are what Remplir and FormClose read; neither
    // looks at the controls.
    QObject::connect(CheckBoxAvecTauxGlobal, &QCheckBox::toggled, this, [this](bool b) { BAvecTauxGlobal = b; });
    QObject::connect(CheckBoxAvecTauxParStatut, &QCheckBox::toggled, this, [this](bool b) { BAvecTauxParStatut = b; });
    // The form is built all the same; the text in Erreur is the only sign that there is nothing to
    // print.
    if (Demande.NombreMotifs == 0 || !Demande.Source) Erreur = TraduireCle("EcnImpStatAbsenceMotifAucuneRessource");
    ouverteImpStatMotif = this;
}

TFicheImpStatMotifAbsRet::~TFicheImpStatMotifAbsRet() {
    // A form opened later may have taken the pointer, and destroying the older one must not forget
    // it.
    if (ouverteImpStatMotif == this) ouverteImpStatMotif = nullptr;
}

void TFicheImpStatMotifAbsRet::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    GroupBoxOptions->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionOptions") + " "));
    CheckBoxAvecTauxGlobal->setText(
        AnsiToQString(TraduireCle(Retards ? "EcnImpStatRetardMotifAvecNombreGlobal" : "EcnImpStatAbsenceMotifAvecTauxGlobal")));
    CheckBoxAvecTauxParStatut->setText(AnsiToQString(TraduireCle("EcnImpStatAbsenceMotifAvecTauxParStatut")));
    p.SetRessourcesAffichage(true);
    p.AjouterControleMiseEnPage(GroupBoxOptions);
    GroupBoxOptions->show();
    // the panel built first: building it puts its defaults back, over settings loaded before
    OuvrirPanneauImpression(*this, p, 496, Retards ? 450 : 465,
                            TraduireCle(Retards ? "EcnImpStatRetardMotifTitreFenetre" : "EcnImpStatAbsenceMotifTitreFenetre"));
    ChargerPanneauImpression(p, Cle());
    // No saved set, or a set without the key, gives true for both options.
    const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(Cle());
    BAvecTauxGlobal = !o || o->LireBooleen(kTauxGlobalImpStatMotif, true);
    BAvecTauxParStatut = !o || o->LireBooleen(kTauxParStatutImpStatMotif, true);
    // Both fields are loaded before the boxes are touched. Qt emits toggled only on a change, and
    // the handler then writes back the value the field already holds.
    CheckBoxAvecTauxGlobal->setChecked(BAvecTauxGlobal);
    CheckBoxAvecTauxParStatut->setChecked(BAvecTauxParStatut);
    p.DefinirNombreSelection(int32_t(Demande.Classes.size()), true);
    p.DefinirNombreExtraction(int32_t(ClassesCompterExtraites()), true);
    p.DefinirNombreTout(int32_t(ClassesCompterActives()), true);
}

void TFicheImpStatMotifAbsRet::FormClose() {
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(Cle());
    if (!o) return;
    // The set is emptied first, so whatever is to survive must be written again below: the panel's
    // own settings, then the options.
    o->Vider();
    QRVCLImprimante1->SauverProprietes(o);
    o->AjouterBooleen(kTauxGlobalImpStatMotif, BAvecTauxGlobal);
    // For lateness the status choice is not stored, its box being hidden, and the next opening
    // takes the default.
    if (!Retards) o->AjouterBooleen(kTauxParStatutImpStatMotif, BAvecTauxParStatut);
}

void TFicheImpStatMotifAbsRet::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(Retards ? "EcnImpStatRetardTitrePage" : "EcnImpImpStatAbsenceTitrePage"));
}

void TFicheImpStatMotifAbsRet::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// The radio is read at each call, so a choice changed between two prints is followed. An answer
// outside the three cases gives an empty list.
std::vector<uint32_t> TFicheImpStatMotifAbsRet::ClassesAImprimer() const {
    switch (RessourceCochee(*QRVCLImprimante1)) {
    case TRessourceImpression::Selection: return Demande.Classes;
    case TRessourceImpression::Extraction: return ClassesExtraites();
    case TRessourceImpression::Tout: return ClassesParNom();
    }
    return {};
}

bool TFicheImpStatMotifAbsRet::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(Retards ? "EcnImpStatRetardTitrePage" : "EcnImpImpStatAbsenceTitrePage");
    p.LignesFixes = 3;
    p.LignesParPageMin = 2;
    // The page capacity is supplied by the pass, so the rows cannot be made earlier. The callback
    // holds this form's pointer, and the form must outlive the pass.
    p.Remplir = [this](uint32_t parPage) { Remplir(parPage); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// The row table has to exist before the call; otherwise, or without a source, the function returns
// without asking for a figure.
void TFicheImpStatMotifAbsRet::Remplir(uint32_t parPage) {
    // the view left or emptied since the opening: nothing is filled
    if (!lignes_.Existe() || !Demande.Source || (Demande.Courante && !Demande.Courante())) return;
    OptionsImpStatMotif o;
    o.AvecTauxGlobal = BAvecTauxGlobal;
    o.AvecTauxParStatut = BAvecTauxParStatut;
    o.NoirEtBlanc = QRVCLImprimante1->ImprimerNoirEtBlanc();
    // Asked once per filling, so that names, rates and shares of one printout come from the same
    // calculation.
    const SourceImpStatMotif s = Demande.Source(ClassesAImprimer());
    // the names wrapped on columns 2 to 8, one point below the report's font
    TFormateurColonne f;
    TFont police;
    police.SetPixelsPerInch(f.Canevas().Font.PixelsPerInch());
    police.Assign(QRVCLReport1.Font);
    // One point less with a floor of 1, exactly as DessinerCellule sets its cells. Measuring in
    // another size would wrap the names at widths that do not match the drawn text.
    police.SetSize(std::max(1, QRVCLReport1.Font.Size() - 1));
    f.Initialiser(kColonnesImpStatMotif, police, QRVCLReport1.LargeurCorps);
    // Columns are numbered from 0 here but from 1 when drawing: index 1 is the drawn column 2.
    for (uint32_t i = 0; i < kColonnesImpStatMotif; ++i) f.DefinirLargeur(i, QRVCLReport1.LargeurCorps * kPartsImpStatMotif[i] / 100);
    const auto couper = [&](const std::string& texte) {
        f.Canevas().Font.Assign(police);
        std::vector<std::string> lignes;
        // The seven ones stand for the columns the names are drawn over, 95 percent of the body.
        // If the cut fails without giving a line, the whole text is returned and
        // LignesImpStatMotif splits it by length, so no name is lost.
        if (!f.DecouperTexte(TEnsembleColonnes("11111110"), texte, " ", false, lignes) && lignes.empty()) lignes.push_back(texte);
        return lignes;
    };
    lignes_.Verser(LignesImpStatMotif(s, o, parPage, couper));
}

// ---- the page band ---------------------------------------------------------------------------------

void TFicheImpStatMotifAbsRet::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // The band's old columns go first, so that a repeated call does not add eight more behind
    // them.
    bande->LibererColonnes();
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, kPartsImpStatMotif);
    // The column number is captured by value, because the drawing functions run long after this
    // loop has ended.
    for (int k = 1; k <= kColonnesImpStatMotif; ++k)
        bande->AjouterColonneMethode(0, 255, kPartsImpStatMotif[size_t(k - 1)] * echelle,
                                     [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                         DessinerCellule(k, b, ligne, etat, c, rect);
                                     });
}

bool TFicheImpStatMotifAbsRet::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// Called for one column at a time. A text spanning several columns is drawn whole by its first
// column, and the calls for the others do nothing; this is why each case below tests the column
// against the start of its span.
void TFicheImpStatMotifAbsRet::DessinerCellule(int col, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    const int taille = c.Font.Size();
    if (etat.LigneTitre) {
        if (ligne != 0 || col != 1) return;
        // A copy, as CalculerPositionColonnes widens the rectangle it is given and the caller's
        // own must stay as it was.
        TRect r = rect;
        b.CalculerPositionColonnes(r, 1, kColonnesImpStatMotif);
        // the top lifted by a row and a half: the period, centred, sits towards the page header
        r.Top -= (3 * r.Height()) / 2;
        c.Font.SetSize(taille + 1);
        b.DefinirPoliceCellule(c, clBlack, fsBold);
        b.EcrireTexteCellule(c, r, Demande.Periode, DT_CENTER | DT_VCENTER, true, ".");
        // The canvas is shared with the cells that follow, so the size read on entry is put back.
        c.Font.SetSize(taille);
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpStatMotif& l = lignes_.Courante();
    if (l.Genre == kVideImpStatMotif) return;
    const TFontStyles style = l.Gras ? fsBold : 0;
    // Draws one span in the small size and restores the font. The caller gives only the borders
    // and the fill; style and text colour come from the row.
    const auto cellule = [&](int premiere, int derniere, const std::string& texte, uint16_t format, uint8_t bords, uint32_t fond) {
        TRect r = rect;
        b.CalculerPositionColonnes(r, premiere, derniere);
        c.Font.SetSize(std::max(1, taille - 1));
        b.DessinerCellule(c, r, texte, uint16_t(format | DT_VCENTER), bords, TColor(fond), style, TColor(l.CouleurTexte), true);
        c.Font.SetSize(taille);
    };
    const uint32_t fond = l.CouleurFond;
    switch (l.Genre) {
    case kEnteteImpStatMotif:
        if (col == 2) cellule(2, 6, l.Texte.Texte(), DT_CENTER, kQuatreBordsImpStatMotif, fond);
        if (col == 7) cellule(7, 7, l.TauxClasse.Texte(), DT_CENTER, kQuatreBordsImpStatMotif, fond);
        if (col == 8) cellule(8, 8, l.TauxEtab.Texte(), DT_CENTER, kQuatreBordsImpStatMotif, fond);
        break;
    case kNomsClassesImpStatMotif:
        if (col == 2) cellule(2, 8, l.Noms.Texte(), DT_LEFT, 0, fond);
        break;
    case kMotifImpStatMotif:
        // The three reason cells share their outer frame: left edge here, none at the sides of the
        // code, right edge on the label. Together they look like a single box under the heading
        // drawn over columns 2 to 6.
        if (col == 2) cellule(2, 2, "", DT_LEFT, bcHaut | bcBas | bcGauche, l.CouleurMotif);
        if (col == 3) cellule(3, 3, l.Code.Texte(), DT_LEFT, bcHaut | bcBas, fond);
        if (col == 4) cellule(4, 6, l.Texte.Texte(), DT_LEFT, bcHaut | bcDroite | bcBas, fond);
        if (col == 7) cellule(7, 7, l.TauxClasse.Texte(), DT_RIGHT, kQuatreBordsImpStatMotif, fond);
        if (col == 8) cellule(8, 8, l.TauxEtab.Texte(), DT_RIGHT, kQuatreBordsImpStatMotif, fond);
        break;
    case kTitreImpStatMotif:
        if (col == 1) cellule(1, 8, l.Texte.Texte(), DT_LEFT, 0, fond);
        break;
    case kRetraitImpStatMotif:
        // Starting in column 2 gives the indent, 5 percent of the body, relative to titles, which
        // start in column 1.
        if (col == 2) cellule(2, 6, l.Texte.Texte(), DT_LEFT, 0, fond);
        if (col == 7) cellule(7, 8, l.TexteStatut.Texte(), DT_LEFT, 0, fond);
        break;
    case kClassesImpStatMotif:
        if (col == 2) cellule(2, 4, l.Classe1.Texte(), DT_LEFT, 0, fond);
        if (col == 5) cellule(5, 5, l.ChiffreClasse1.Texte(), DT_LEFT, 0, fond);
        // On a row with a single class the second pair is empty, and these two cells print nothing
        // but their background.
        if (col == 6) cellule(6, 6, l.Classe2.Texte(), DT_LEFT, 0, fond);
        if (col == 7) cellule(7, 7, l.ChiffreClasse2.Texte(), DT_LEFT, 0, fond);
        break;
    default: break;
    }
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpStatMotifAbsRet() {
    // the print command asks the statistics by reason while they are the host's view
    RegistreCoquille().AjouterRepondeurImpression("ImpStatMotifAbsRet", LancerImpStatMotifAbsRet);
}

void FinaliserImpStatMotifAbsRet() {
    // Closing does not clear the pointer by itself; the form's destructor does.
    if (ouverteImpStatMotif) ouverteImpStatMotif->Close();
}

} // namespace tvl
