/*
 * Prints the orientation summary of a list of pupils from the request handed over when the form is
 * built. Each pupil becomes one row or a block of rows: the first holds all his data, the
 * following ones only further demands and replies. Imprimer picks the pupils and fills lignes_,
 * the report moves through it row by row, and Dessiner draws each of the 13 columns. Dessiner lets
 * a block's first row paint cells over the whole block, which relies on LignesImpRecapOrientation
 * having kept the block on one page.
 */
#include "guidance/impressions/ImpRecapOrientation.h"

#include <QImage>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "basefile/EnteteBase.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/orientation/TvlOrientation.h"

namespace tvl {

namespace {

using namespace vcl;

// Used both to load the panel's settings on showing and to save them on closing, so the two must
// share it.
constexpr const char* kOptionsImpRecapOrientation = "impOrientationSaisieRecap";
// Relative widths, scaled so that the 13 columns fill the printable width.
constexpr std::array<double, 13> kLargeursImpRecapOrientation = {300, 300, 150, 200, 100, 200, 200, 100, 200, 50, 200, 200, 150};

TFicheImpOrientationSaisieRecap* OuverteImpRecapOrientation = nullptr;

// A zero orientation gives an empty text without a lookup, hence an empty cell.
std::string LibelleImpRecapOrientation(uint32_t orientation) {
    std::string t;
    if (orientation) OrientationCodeDe(orientation, t);
    return t;
}

} // namespace

// The entries of rangees are indexes into d.Lignes and set the printed order; parPage is the
// number of data rows on a page.
std::vector<LigneImpRecapOrientation> LignesImpRecapOrientation(const DemandeImpRecapOrientation& d,
                                                               const std::vector<size_t>& rangees, uint32_t parPage) {
    std::vector<LigneImpRecapOrientation> v;
    // Adds a blank row, numbered from 1, whose GenreLigne is 0. The reference holds only until the
    // next call, since growing the vector can move its rows.
    const auto nouvelle = [&v]() -> LigneImpRecapOrientation& {
        LigneImpRecapOrientation& l = v.emplace_back();
        l = LigneImpRecapOrientation{};
        l.Numero = uint32_t(v.size());
        l.NombreLignes = 1;
        return l;
    };
    for (const size_t rang : rangees) {
        // An index beyond the list is skipped rather than read.
        if (rang >= d.Lignes.size()) continue;
        const LigneOrientation& o = d.Lignes[rang];
        // A pupil without any demand still takes one row. Without AfficherTout only the first
        // demand of each step is printed. When a block of 3 is moved after 28 rows on pages of 30,
        // two blank rows are added and it starts as row 31.
        const uint32_t n = d.AfficherTout ? std::max<uint32_t>(o.NombreLignes, 1) : 1;
        // a block of several lines goes whole to the next page when it does not fit in this one
        if (n > 1 && PageNeuveAvantBloc(uint32_t(v.size()), n, parPage))
            while (v.size() % parPage != 0) nouvelle();
        for (uint32_t i = 0; i < n; ++i) {
            LigneImpRecapOrientation& l = nouvelle();
            l.NombreLignes = n;
            // 1 opens a pupil's block and 2 continues it; the blank rows that fill up a page keep
            // 0, and Dessiner leaves them empty.
            l.GenreLigne = i == 0 ? 1 : 2;
            if (i == 0) {
                // the list's name column holds name and first name; the printout has a column for each
                const std::optional<Eleve> e = LireEnregistrement<Eleve>(o.Eleve);
                // When the pupil's record cannot be read, the list's own name is printed instead.
                l.Nom.Affecter(e ? e->Nom.Texte() : o.Nom);
                l.Prenom.Affecter(o.Prenom);
                l.Classe.Affecter(o.NomClasse);
                l.AvisConseil.Affecter(LibelleImpRecapOrientation(o.Orientations[kLigneAvisConseil]));
                l.Decision.Affecter(LibelleImpRecapOrientation(o.Orientations[kLigneDecision]));
                l.Appel = o.Appel ? 1 : 0;
                // The definitive decision is printed only for a pupil who appealed; otherwise its
                // cell stays empty.
                if (o.Appel) l.DecisionDefinitive.Affecter(LibelleImpRecapOrientation(o.Orientations[kLigneDecisionDefinitive]));
                l.OrientationEffective.Affecter(LibelleImpRecapOrientation(o.Orientations[kLigneOrientationEffective]));
                l.Moyenne.Affecter(o.MoyenneAnnuelle);
            }
            // Row i takes demand i of both steps side by side. With three demands in step one and
            // one in step two, the second and third rows have only Demande1 and Reponse1 filled.
            for (int etape = 0; etape < 2; ++etape) {
                if (i >= o.Demandes[size_t(etape)].size()) continue;
                const DemandeLigneOrientation& dm = o.Demandes[size_t(etape)][i];
                std::string avis;
                TexteAvisOrientationCourt(dm.Avis, avis);
                (etape == 0 ? l.Demande1 : l.Demande2).Affecter(LibelleImpRecapOrientation(dm.Orientation));
                (etape == 0 ? l.Reponse1 : l.Reponse2).Affecter(avis);
            }
        }
    }
    return v;
}

TFicheImpOrientationSaisieRecap::TFicheImpOrientationSaisieRecap(DemandeImpRecapOrientation demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpOrientationSaisieRecap");
    // Three title rows: the caption, the group titles and the sub-titles. Imprimer passes the same
    // count and Dessiner draws rows 0 to 2, so they must change together.
    QRVCLReport1.LignesFixes = 3;
    QRVCLReport1.CoeffHauteurLigne = 1.2;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    RelierFicheImpression(this);
    // An empty request only records the message; the form is still built.
    if (Demande.Lignes.empty()) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteImpRecapOrientation = this;
}

TFicheImpOrientationSaisieRecap::~TFicheImpOrientationSaisieRecap() {
    // Leaves the pointer alone when another form has replaced this one.
    if (OuverteImpRecapOrientation == this) OuverteImpRecapOrientation = nullptr;
}

void TFicheImpOrientationSaisieRecap::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 494, 400,
                            TraduireCle("EcnImpOrientationSaisieRecapImpressionListeRecapitulative"));
    ChargerPanneauImpression(*QRVCLImprimante1, kOptionsImpRecapOrientation);
    TQRVCLImprimante& p = *QRVCLImprimante1;
    // The loaded settings may have extraction chosen. It is switched to everything before the
    // choice is hidden, or the user would be left with a choice he cannot see.
    if (p.RessourceExtraction()) {
        p.SetRessourceExtraction(false);
        p.SetRessourceTout(true);
    }
    p.AfficherRessourceExtraction(false);
    if (p.RadioTout) p.RadioTout->move(230, p.RadioTout->y());
    p.DefinirNombreSelection(int32_t(Demande.Selection.size()), true);
    p.DefinirNombreTout(int32_t(Demande.Lignes.size()), true);
}

void TFicheImpOrientationSaisieRecap::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, kOptionsImpRecapOrientation); }

void TFicheImpOrientationSaisieRecap::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnImpOrientationSaisieRecapTitrePage"));
}

void TFicheImpOrientationSaisieRecap::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpOrientationSaisieRecap::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnImpOrientationSaisieRecapTitrePage");
    p.LignesFixes = 3;
    p.CleDocumentVide = "TvlRepImpressionAucuneDonneeNaEteSaisie";
    // Called with the page's row count, which is needed to keep the blocks whole.
    p.Remplir = [this](uint32_t parPage) {
        std::vector<size_t> rangees;
        // The selection counts only when it is chosen and not empty; with nothing selected, the
        // whole list is printed.
        if (RessourceCochee(*QRVCLImprimante1) == TRessourceImpression::Selection && !Demande.Selection.empty())
            rangees = Demande.Selection;
        else
            for (size_t i = 0; i < Demande.Lignes.size(); ++i) rangees.push_back(i);
        lignes_.Verser(LignesImpRecapOrientation(Demande, rangees, parPage));
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpOrientationSaisieRecap::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    // The relative widths add up to 2350, so the name column gets 300/2350 of the page, about 12.8
    // %, and the narrow column 9 about 2.1 %.
    const double echelle = CalculerEchelleLargeurs(QRVCLReport1, kLargeursImpRecapOrientation);
    // The cell rectangle offered to the callback is ignored: Dessiner works out its own, because
    // titles span columns and pupils' cells span rows.
    for (int k = 0; k < 13; ++k)
        bande->AjouterColonne(0, 255, kLargeursImpRecapOrientation[size_t(k)] * echelle,
                              [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect&) {
                                  Dessiner(k, b, ligne, etat, c);
                              });
}

// Places lignes_ on the row that Dessiner then reads through Courante(); the result is false for
// every row.
bool TFicheImpOrientationSaisieRecap::QRVCLReport1Lire(uint32_t ligne) {
    lignes_.Lire(ligne);
    return false;
}

// Column k (0 to 12) is band column k + 1.
void TFicheImpOrientationSaisieRecap::Dessiner(int k, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c) {
    // Rectangle from one column to another and from one row to another, both ends included.
    // Columns are counted from 0 here and from 1 in the band.
    const auto zone = [&b](int premiere, int derniere, int32_t haut, int32_t bas) {
        TRect r{};
        b.CalculerPositionColonnes(r, premiere + 1, derniere + 1);
        b.CalculerPositionLignes(r, haut, bas);
        return r;
    };
    constexpr uint8_t kTous = bcGauche | bcBas | bcDroite | bcHaut;
    const uint16_t centre = DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX;
    if (etat.LigneTitre) {
        const auto titre = [&](int premiere, int derniere, int32_t haut, int32_t bas, const std::string& t) {
            b.DessinerCellule(c, zone(premiere, derniere, haut, bas), t, centre, kTous, clSilver, fsBold, clBlack, false);
        };
        // Column 0 alone writes the caption across all 13 columns, starting half a row higher than
        // its own row.
        if (ligne == 0 && k == 0) {
            TRect r = zone(0, 12, 0, 0);
            r.Top -= r.Height() / 2;
            const std::string t = TraduireCle("EcnImpOrientationSaisieRecapClasses") + " " + Demande.TexteClasse + "  " +
                                  TraduireCle("EcnImpOrientationSaisieRecapNiveauOrientation") + " " + Demande.TexteNiveau;
            b.DefinirPoliceCellule(c, clBlack, 0);
            b.EcrireTexteCellule(c, r, t, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, false, ".");
        }
        // Row 1 also draws the titles that reach down into row 2, for the columns without
        // sub-titles.
        if (ligne == 1) {
            static const std::array<std::pair<int, const char*>, 5> kSeules = {
                std::pair{0, "EcnAffListeOrientationNom"}, std::pair{1, "EcnAffListeOrientationPrenom"},
                std::pair{2, "EcnAffListeOrientationClasse"}, std::pair{11, "EcnAffListeOrientationOrienEff"},
                std::pair{12, "EcnAffListeOrientationMoyAnn"}};
            for (const auto& [colonne, cle] : kSeules)
                if (k == colonne) titre(k, k, 1, 2, TraduireCle(cle));
            // A group title is drawn once, by the first column of its group: 3 to 5, 6 to 8, 9 to
            // 10. The other columns of the group draw nothing on this row.
            if (k == 3) titre(3, 5, 1, 1, Demande.LibelleEtape1);
            if (k == 6) titre(6, 8, 1, 1, Demande.LibelleEtape2);
            if (k == 9) titre(9, 10, 1, 1, TraduireCle("EcnAffListeOrientationAppel"));
        }
        if (ligne == 2 && k >= 3 && k <= 10) {
            static const char* const kSous[] = {"EcnAffListeOrientationDemFam", "EcnAffListeOrientationReponse",
                                                "EcnAffListeOrientationAvisCC", "EcnAffListeOrientationDemFam",
                                                "EcnAffListeOrientationReponse", "EcnAffListeOrientationDecision",
                                                nullptr, "EcnAffListeOrientationDecDef"};
            // Column 3 reads entry 0 and column 10 entry 7. Column 9 falls on the null entry and
            // shows the letter A, short enough for its width.
            const char* cle = kSous[k - 3];
            // one row, one line: a title wider than its column is shortened, not cut on both sides
            b.DessinerCellule(c, zone(k, k, 2, 2), cle ? TraduireCle(cle) : std::string("A"),
                              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, kTous, clSilver, fsBold, clBlack, true);
        }
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpRecapOrientation l = lignes_.Courante();
    // The blank rows before a moved block get neither text nor border.
    if (l.GenreLigne == 0) return;
    const uint16_t gauche = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    // Indexed by column; entry 9 is empty because that column holds a mark, not a text.
    const std::array<std::string, 13> textes = {l.Nom.Texte(),      l.Prenom.Texte(),      l.Classe.Texte(),
                                                l.Demande1.Texte(), l.Reponse1.Texte(),    l.AvisConseil.Texte(),
                                                l.Demande2.Texte(), l.Reponse2.Texte(),    l.Decision.Texte(),
                                                std::string(),      l.DecisionDefinitive.Texte(), l.OrientationEffective.Texte(),
                                                l.Moyenne.Texte()};
    // Following rows write their demand and reply texts only, without fill or border: the first
    // row's white cells already lie behind them, so it has to be drawn before them.
    if (l.GenreLigne == 2) {
        if (k == 3 || k == 4 || k == 6 || k == 7) {
            b.DefinirPoliceCellule(c, clBlack, 0);
            b.EcrireTexteCellule(c, zone(k, k, ligne, ligne), textes[size_t(k)], gauche, true, ".");
        }
        return;
    }
    // The pupil's cells cover his lines, from this row down.
    const TRect r = zone(k, k, ligne, ligne + int32_t(l.NombreLignes) - 1);
    // With NombreLignes 3 on row 5, the cell covers rows 5 to 7. It is painted empty first and the
    // text is then written in row 5 alone, which leaves rows 6 and 7 free for the further demands.
    if (k != 9) {
        TRect premiere = zone(k, k, ligne, ligne);
        b.DessinerCellule(c, r, "", gauche, kTous, clWhite, 0, clBlack, false);
        b.DefinirPoliceCellule(c, clBlack, 0);
        b.EcrireTexteCellule(c, premiere, textes[size_t(k)], uint16_t(k == 12 ? (DT_RIGHT | DT_VCENTER | DT_SINGLELINE) : gauche),
                             true, ".");
        return;
    }
    // Without an appeal the column keeps only its border. A black and white print gets the letter
    // V instead of the image.
    if (l.Appel) {
        const TRect premiere = zone(9, 9, ligne, ligne);
        if (!QRVCLReport1.Couleur) {
            b.DefinirPoliceCellule(c, clBlack, 0);
            b.EcrireTexteCellule(c, premiere, "V", DT_CENTER | DT_VCENTER | DT_SINGLELINE, false, "");
        } else {
            QImage image = LoadResource("CHECK", TResourceType::Bitmap);
            // Draws a green tick when the resource gives no image.
            if (image.isNull()) image = DessinerImageCoche(QColor(0, 150, 0), 16);
            // A square of nine tenths of the smaller side, centred in the first row: a cell of 50
            // by 30 gives a side of 27, set 11 from the left and 1 from the top.
            const int cote = int(0.9 * std::min(premiere.Width(), premiere.Height()));
            const int x = premiere.Left + (premiere.Width() - cote) / 2, y = premiere.Top + (premiere.Height() - cote) / 2;
            c.StretchDraw(TRect{x, y, x + cote, y + cote}, image);
        }
    }
    // Column 9 skips the painted cell above, so its border around the whole block is traced here,
    // after the mark.
    TQRVCLBande::TracerBordsCellule(c, r, kTous, clBlack);
}

// Closes the form if one is still open, and does nothing otherwise.
void FinaliserImpRecapOrientation() {
    if (OuverteImpRecapOrientation) OuverteImpRecapOrientation->Close();
}

} // namespace tvl
