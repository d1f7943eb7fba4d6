// The family of the recap printouts: one form, one row table, one set of page-filling rules and one
// way of drawing cells for the notebook recap, the workload and the work given per teacher.
#include "homework/ImpCahierRecapFamille.h"

#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cctype>
#include <numeric>

#include "foundation/DateHeure.h"
#include "homework/ImpCahierCommun.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/CoquillePourImpression.h"
#include "print/engine/VclQrBande.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"

namespace tvl {

using namespace vcl;

namespace {

// Below this many rows a page the printouts refuse.
constexpr uint32_t kLignesParPageMinImpRecapFamille = 6;
// The page header's rows: title, blank, period, blank.
constexpr uint32_t kLignesEnTeteImpRecapFamille = 4;
constexpr const char* kClePiecesImpRecapFamille = "EstAvecPiecesJointes";
constexpr const char* kCleSitesImpRecapFamille = "EstAvecSitesInternet";

// The members' forms still there, in the order they were made.
std::vector<TFicheImpCdTRecapFamille*> ouvertesImpRecapFamille;

} // namespace

// Goes from the newest form to the oldest and closes the first that bears the name, so at most one
// a call. Returning at once matters too: the destructor erases the form from this vector, and the
// iterator would not survive that.
void FermerImpRecapCdT(const char* nom) {
    for (auto i = ouvertesImpRecapFamille.rbegin(); i != ouvertesImpRecapFamille.rend(); ++i)
        if ((*i)->objectName() == QLatin1String(nom)) return (*i)->Close();
}

std::string RognerImpRecapCdT(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(uint8_t(s[a]))) ++a;
    while (b > a && std::isspace(uint8_t(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// The search resumes after the inserted value, so a mark inside a value stays as text: "%s du %s"
// with "A%s" and "B" gives "A%s du B". Surplus values are ignored and surplus marks stay in place.
std::string RemplacerMarquesImpRecapCdT(std::string texte, const std::vector<std::string>& valeurs) {
    size_t depuis = 0;
    for (const std::string& v : valeurs) {
        const size_t p = texte.find("%s", depuis);
        if (p == std::string::npos) break;
        texte.replace(p, 2, v);
        depuis = p + v.size();
    }
    return texte;
}

// A date of zero or less counts as no date and gives empty text. The label shows day and month
// without the year.
std::string LibelleDonneLeImpRecapCdT(double date) {
    if (date <= 0) return {};
    return TraduireCle("TvlAffChargeDeTravailDesClassesDonnele") + " " + FormaterDateHeure("d", TDateTime(date)) + "/" +
           FormaterDateHeure("m", TDateTime(date)) + " :";
}

// Documents of another nature or without a readable record are skipped before the separator is
// added. File "a", link "b", file "c" asked for as files give "a, c".
std::string LibellesDocumentsImpRecapCdT(const std::vector<uint32_t>& documents, uint8_t nature) {
    std::string t;
    for (uint32_t d : documents) {
        const auto doc = LireEnregistrement<DocumentJoint>(d);
        if (!doc || doc->Nature != nature) continue;
        t += (t.empty() ? "" : ", ") + RognerImpRecapCdT(doc->Libelle.Texte());
    }
    return t;
}

// The body must read famille_ and Demande, since the parameters have already been moved from. The
// option boxes are created hidden and wait for FormShow to hand their group to the panel.
TFicheImpCdTRecapFamille::TFicheImpCdTRecapFamille(QWidget* owner, FamilleImpRecapCdT famille, DemandeImpRecapCdT demande)
    : TForm(owner), Demande(std::move(demande)), famille_(std::move(famille)) {
    setObjectName(famille_.Nom);
    QRVCLReport1.Font.SetName("Arial");
    QRVCLReport1.Font.SetSize(8);
    QRVCLReport1.CoeffHauteurLigne = 1.2;
    ReglagesPanneauImpression r;
    r.Ressources = true;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, r);
    RelierFicheImpression<TFicheImpCdTRecapFamille>(this);
    GroupBoxOptions = vcl::Child<QGroupBox>(this, "GroupBoxOptions").Bounds(0, 0, 440, 80);
    GroupBoxOptions->hide();
    CheckBoxUneParPage = vcl::Child<QCheckBox>(GroupBoxOptions, "CheckBoxUneParPage").Bounds(10, 18, 420, 18);
    CheckBoxAvecPiecesJointes = vcl::Child<QCheckBox>(GroupBoxOptions, "CheckBoxAvecPiecesJointes").Bounds(10, 38, 420, 18);
    CheckBoxAvecSitesInternet = vcl::Child<QCheckBox>(GroupBoxOptions, "CheckBoxAvecSitesInternet").Bounds(10, 58, 420, 18);
    ouvertesImpRecapFamille.push_back(this);
}

TFicheImpCdTRecapFamille::~TFicheImpCdTRecapFamille() {
    std::erase(ouvertesImpRecapFamille, this);
}

void TFicheImpCdTRecapFamille::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(famille_.Options);
    const std::pair<QCheckBox*, const char*> boites[] = {
        {CheckBoxUneParPage, famille_.CleUneParPage}, {CheckBoxAvecPiecesJointes, kClePiecesImpRecapFamille}, {CheckBoxAvecSitesInternet, kCleSitesImpRecapFamille}};
    for (const auto& [b, cle] : boites) {
        // Signals are blocked so that loading the saved state does not run handlers tied to the
        // boxes, as if the user had clicked.
        const QSignalBlocker silence(b);
        b->setChecked(o && o->LireBooleen(cle, false));
    }
    CheckBoxUneParPage->setText(AnsiToQString(TraduireCle(CleCaseUneParPage())));
    CheckBoxAvecPiecesJointes->setText(AnsiToQString(TraduireCle("EcnImpCdTRecapitulatifAvecPiecesJointes")));
    CheckBoxAvecSitesInternet->setText(AnsiToQString(TraduireCle("EcnImpCdTRecapitulatifAvecSitesInternet")));
    p.SetRessourcesAffichage(true);
    GroupBoxOptions->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionOptions") + " "));
    p.AjouterControleMiseEnPage(GroupBoxOptions);
    // the panel built first: building it puts its defaults back, over settings loaded before
    OuvrirPanneauImpression(*this, p, 494, 468, TraduireCle(famille_.CleTitreFenetre));
    ChargerPanneauImpression(p, famille_.Options);
    // This hook comes before the test on the extraction radio, so a member of the family can
    // settle there which choices the panel offers. isVisibleTo asks whether the radio would show
    // if its group did, which works even while the window is not yet on screen.
    PreparerRessources(p);
    // no extraction offered: a saved choice of it becomes everything
    if (!p.RadioExtraction->isVisibleTo(p.GroupeRessources) && p.RadioExtraction->isChecked()) p.CocherRessourceTout(true);
    // Runs after the fallback above, so the member sees the choice of resources in its final
    // state.
    DefinirRessources(p);
    // two radios only: room for their captions and numbers
    if (!p.RadioExtraction->isVisibleTo(p.GroupeRessources)) {
        p.RadioSelection->setGeometry(p.RadioSelection->x(), p.RadioSelection->y(), 200, p.RadioSelection->height());
        p.RadioTout->setGeometry(250, p.RadioTout->y(), 200, p.RadioTout->height());
    }
}

// The set is emptied before the panel writes into it, then the three boxes are added under the
// same keys that FormShow reads. When no set is returned, nothing is saved.
void TFicheImpCdTRecapFamille::FormClose() {
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(famille_.Options);
    if (!o) return;
    o->Vider();
    QRVCLImprimante1->SauverProprietes(o);
    o->AjouterBooleen(famille_.CleUneParPage, CheckBoxUneParPage->isChecked());
    o->AjouterBooleen(kClePiecesImpRecapFamille, CheckBoxAvecPiecesJointes->isChecked());
    o->AjouterBooleen(kCleSitesImpRecapFamille, CheckBoxAvecSitesInternet->isChecked());
}

void TFicheImpCdTRecapFamille::QRVCLImprimante1InitialiserLesParametres() { EnteteSansPiedImpression(*QRVCLImprimante1, false, ""); }

void TFicheImpCdTRecapFamille::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

bool TFicheImpCdTRecapFamille::Imprimer(bool apercu) {
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(famille_.CleTitreDocument);
    p.LignesFixes = 1;
    p.LignesParPageMin = kLignesParPageMinImpRecapFamille;
    // Unlike a plain list, these rows depend on the page height: headers and blank filling rows
    // are stored as rows, so the table must be filled again for the page size of each pass.
    p.Remplir = [this](uint32_t parPage) { Remplir(parPage); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// Scales the weights so that the columns fill the printable width: weights 1, 2, 1 on a width of
// 400 give 100, 200, 100. Weights adding up to zero are kept unscaled, which avoids a division by
// zero.
std::vector<double> TFicheImpCdTRecapFamille::Largeurs() const {
    const double somme = std::accumulate(famille_.Poids.begin(), famille_.Poids.end(), 0.0);
    const double s = somme > 0 ? LargeurImprimableImpCahier(QRVCLReport1) / somme : 1;
    std::vector<double> l;
    for (double p : famille_.Poids) l.push_back(p * s);
    return l;
}

// ---- the filling rules ---------------------------------------------------------------------------

void TFicheImpCdTRecapFamille::Commencer(uint32_t parPage, std::string titre) {
    // Must come before the filling rules below: they count pages with parPage_, and EnTete repeats
    // Titre on the following pages. With parPage_ at 0 the page rules add nothing.
    parPage_ = parPage;
    Titre = std::move(titre);
}

// Missing texts stay empty and texts beyond the fifth are dropped, which keeps the copy within the
// row's five fields.
void TFicheImpCdTRecapFamille::Ajouter(uint8_t genre, std::initializer_list<std::string> textes, uint8_t icone, bool premier) {
    std::array<std::string, 5> t;
    std::copy_n(textes.begin(), std::min(textes.size(), t.size()), t.begin());
    AjouterChamps(genre, t, icone, premier);
}

void TFicheImpCdTRecapFamille::AjouterChamps(uint8_t genre, const std::array<std::string, 5>& textes, uint8_t icone, bool premier) {
    LigneImpRecapCdT& l = lignes_.Nouvelle();
    l.Genre = genre;
    ShortString<255>* champs[] = {&l.Texte1, &l.Texte2, &l.Texte3, &l.Texte4, &l.Texte5};
    for (size_t i = 0; i < textes.size(); ++i) champs[i]->Affecter(textes[i]);
    l.Icone = icone;
    l.Premier = premier;
    lignes_.Ajouter();
}

// Adds one blank row unless the page has just been filled, so a separator does not open the next
// page. With 30 rows a page, 29 rows become 30, and 30 stay 30.
void TFicheImpCdTRecapFamille::CompleterLigne() {
    if (parPage_ && lignes_.Nombre() % parPage_ != 0) Ajouter(kImpRecapCdTBlanc);
}

// Fills up to the page's end: 47 rows at 30 a page get 13 blanks and become 60. A full page or an
// empty table gets none.
void TFicheImpCdTRecapFamille::CompleterPage() {
    while (parPage_ && lignes_.Nombre() % parPage_ != 0) Ajouter(kImpRecapCdTBlanc);
}

// Call before a heading that must not be cut off from what follows. It moves to a new page when
// the current one is full or has one or two rows free: at 30 rows a page, 58, 59 and 60 rows move
// on, 57 stay. An empty table also counts as a page start and would get a continuation header, so
// write the first header beforehand.
void TFicheImpCdTRecapFamille::GarderAvecLaSuite() {
    const uint32_t n = lignes_.Nombre();
    if (!parPage_ || (n % parPage_ != 0 && (n + 1) % parPage_ != 0 && (n + 2) % parPage_ != 0)) return;
    // a page holding its header alone has no better place to give (six rows a page): pushing on
    // would give a page of nothing but a header, again and again
    if (n % parPage_ == kLignesEnTeteImpRecapFamille) return;
    CompleterPage();
    EnTete(true);
}

void TFicheImpCdTRecapFamille::PageNeuveSiBesoin() {
    if (parPage_ && lignes_.Nombre() % parPage_ == 0) EnTete(true);
}

// Writes title, blank, period, blank, and must stay in step with kLignesEnTeteImpRecapFamille. The
// blank under the title is needed because the title is drawn over two rows. Called at the top of a
// page, the four rows fit, since fewer than six rows a page are refused.
void TFicheImpCdTRecapFamille::EnTete(bool suite) {
    Ajouter(kImpRecapCdTTitre, {suite ? Titre + " (" + TraduireCle("EcnImpCdTRecapitulatifSuite") + ")" : Titre});
    CompleterLigne();
    Ajouter(kImpRecapCdTPeriode, {Demande.Periode});
    CompleterLigne();
}

// Lays a work's text and its documents side by side. Fields champ, champ + 1 and champ + 2 take
// the given date, the text and the documents, so champ must be at most 2. Returns the number of
// rows carrying them, without headers or the closing blank; 0 means that nothing was added.
size_t TFicheImpCdTRecapFamille::AjouterTravail(uint8_t genre, const TravailImpRecapCdT& w, size_t champ, double largeurTexte, double largeurSeul,
                                              double largeurDocuments) {
    const bool pieces = AvecPieces() && !w.Fichiers.empty(), sites = AvecSites() && !w.Sites.empty();
    // The text gets the wider largeurSeul when the work has neither files nor links, or when both
    // options are off.
    const bool seul = (w.Fichiers.empty() && w.Sites.empty()) || (!AvecPieces() && !AvecSites());
    const std::vector<std::string> texte =
        w.Texte.empty() ? std::vector<std::string>{} : CouperTexteImpCahier(QRVCLReport1, w.Texte, seul ? largeurSeul : largeurTexte);
    struct LigneDocument {
        std::string Texte;
        uint8_t Icone;
        bool Premier;
    };
    std::vector<LigneDocument> documents;
    const std::pair<bool, const std::string*> listes[] = {{pieces, &w.Fichiers}, {sites, &w.Sites}};
    for (const auto& [oui, liste] : listes) {
        if (!oui) continue;
        const uint8_t icone = liste == &w.Fichiers ? kImpRecapCdTIconeFichier : kImpRecapCdTIconeLien;
        const std::vector<std::string> lignes = CouperTexteImpCahier(QRVCLReport1, *liste, largeurDocuments);
        // A long list wraps over several lines, and the first alone is marked, so the icon is
        // drawn once per list.
        for (size_t i = 0; i < lignes.size(); ++i) documents.push_back({lignes[i], icone, i == 0});
    }
    const size_t n = std::max(texte.size(), documents.size());
    for (size_t i = 0; i < n; ++i) {
        // Checked before each row, so a work running over the page end goes on under a new header.
        // Three text lines beside two document lines give three rows; the given date stands on the
        // first and is not repeated after a page break.
        PageNeuveSiBesoin();
        std::array<std::string, 5> t;
        if (i == 0) t[champ] = w.Donne;
        if (i < texte.size()) t[champ + 1] = texte[i];
        uint8_t icone = kImpRecapCdTSansIcone;
        bool premier = false;
        if (i < documents.size()) {
            t[champ + 2] = documents[i].Texte;
            icone = documents[i].Icone;
            premier = documents[i].Premier;
        }
        AjouterChamps(genre, t, icone, premier);
    }
    if (n > 0) CompleterLigne();
    return n;
}

// ---- the page band -------------------------------------------------------------------------------

void TFicheImpCdTRecapFamille::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (QRVCLReport1.EnMesure) return;
    const std::vector<double> l = Largeurs();
    for (int k = 1; k <= int(l.size()); ++k)
        bande->AjouterColonne(0, 255, l[size_t(k - 1)], [this, k](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
            DessinerCellule(b, k, ligne, etat, c, rect);
        });
}

bool TFicheImpCdTRecapFamille::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpCdTRecapFamille::DessinerCellule(TQRVCLBande& b, int colonne, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
    // The report's own title row is left empty: this family's titles are ordinary rows of the
    // table, written by EnTete.
    if (etat.LigneTitre || !etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpRecapCdT& l = lignes_.Courante();
    const CelluleImpRecapCdT cellule{b, colonne, ligne, etat, c, rect};
    const int derniere = int(famille_.Poids.size());
    switch (l.Genre) {
    case kImpRecapCdTBlanc: break;
    case kImpRecapCdTTitre:
        if (colonne == 1) Ecrire(cellule, l.Texte1.Texte(), derniere, true, DT_CENTER, fsBold, 3);
        break;
    case kImpRecapCdTPeriode:
        if (colonne == 1) Ecrire(cellule, l.Texte1.Texte(), derniere, false, DT_CENTER, fsBold, 2);
        break;
    default: DessinerDonnees(cellule, l); break;
    }
}

// The cells are described by a table in famille_, and the first description that fits and can be
// drawn wins, so their order matters. A LigneSansIcone cell is passed over on a row with an icon,
// which lets a later one serve the same column. The text values of ChampImpRecapCdT index textes
// directly and must follow its order.
void TFicheImpCdTRecapFamille::DessinerDonnees(const CelluleImpRecapCdT& c, const LigneImpRecapCdT& l) {
    const ShortString<255>* textes[] = {&l.Texte1, &l.Texte2, &l.Texte3, &l.Texte4, &l.Texte5};
    for (const CelluleImpRecapCdTDecrite& d : famille_.Cellules) {
        if (d.Genre != l.Genre || d.Colonne != c.Colonne) continue;
        if (d.Quand == QuandImpRecapCdT::LigneSansIcone && l.Icone != kImpRecapCdTSansIcone) continue;
        if (d.Champ != ChampImpRecapCdT::Icone) return Ecrire(c, textes[size_t(d.Champ)]->Texte(), d.Derniere, d.DeuxLignes, DT_LEFT, d.Style, d.Plus);
        if (l.Premier) return Icone(c, l.Icone);
    }
}

// Draws in a copy of the cell, widened up to column derniere and, except on the page's last row,
// down over the next row. The font size is raised by plus for this text and then put back, so
// later cells keep theirs.
void TFicheImpCdTRecapFamille::Ecrire(const CelluleImpRecapCdT& c, const std::string& t, int derniere, bool deuxLignes, uint16_t format,
                                      TFontStyles style, int plus) {
    if (t.empty()) return;
    TRect r = c.Rect;
    if (derniere > c.Colonne) c.Bande.CalculerPositionColonnes(r, c.Colonne, derniere);
    if (deuxLignes && !c.Etat.DerniereLignePage) c.Bande.CalculerPositionLignes(r, c.Ligne, c.Ligne + 1);
    const int taille = c.Canvas.Font.Size();
    c.Canvas.Font.SetSize(taille + plus);
    c.Bande.DessinerCellule(c.Canvas, r, t, format | DT_VCENTER, 0, clWhite, style, clBlack, true);
    c.Canvas.Font.SetSize(taille);
}

void TFicheImpCdTRecapFamille::Icone(const CelluleImpRecapCdT& c, uint8_t icone) {
    if (icone == kImpRecapCdTSansIcone) return;
    const QImage image = CoquilleImpression.ImagePartagee(icone == kImpRecapCdTIconeFichier ? "Trombonne" : "Info");
    if (image.isNull()) return;
    TRect r = c.Rect;
    // Keeps a square at the cell's right edge: a cell from 100 to 180 with height 12 starts at
    // 168. A cell narrower than its height keeps its own left edge, so the icon does not spill
    // into the column before.
    r.Left = std::max(r.Left, r.Right - r.Height());
    TQRVCLReport::ReduireRectCarreCentre(r, 0.875);
    TBitmap bitmap;
    bitmap.SetSize(image.width(), image.height());
    bitmap.Canvas().Draw(0, 0, image);
    QRVCLReport1.DessinerImage(c.Canvas, r, &bitmap, clNone);
}

} // namespace tvl
