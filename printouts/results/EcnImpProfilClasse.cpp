/*
 * Lays out and prints the class profile table, one column pair (count and average) for each class
 * plus one pair for the total. CalculerColonnesImpProfilClasse turns page width, font size and
 * category width into column widths and a number of pairs; LignesImpProfilClasse cuts the classes
 * into blocks of that many pairs and returns the whole document as rows, padded to page limits.
 * The form holds the width option, fills lignes_ from the current profile data during a pass, and
 * DessinerCellule then paints the row being read. Columns and rows must come from the same width
 * and font, so both go through the same calculation.
 */
#include "printouts/results/EcnImpProfilClasse.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "controls/AdministrationPourEcrans.h"
#include "foundation/Times.h"
#include "foundation/ValeursNotes.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/results/OutilsImpResultats.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr char kCleImpProfilClasse[] = "impProfilClasse";
constexpr char kOptionColonneImpProfilClasse[] = "TailleColonne_cm";
// The two fixed rows at the top of a page carry the title: DessinerTitre spreads it over rows 0
// and 1, so this count and that span must change together.
constexpr uint32_t kLignesFixesImpProfilClasse = 2;
constexpr uint8_t kTousBordsImpProfil = 15;
// The blue byte comes first in the hexadecimal form: DF is 223, BF is 191 and FF is the red 255.
constexpr TColor kRoseImpProfil = 0xDFBFFF;  // RGB (255, 191, 223)

// The last form built, kept so that FinaliserImpProfilClasse can close it; the form does not
// belong to this pointer.
TFicheImpProfilClasse* OuverteImpProfilClasse = nullptr;

std::string CleImpProfil(const char* cle) { return TraduireCle(cle); }

// Base of the blank rows and of the filled ones as well: everything starts at zero, and the
// block's layout (total pair or not, number of pairs) goes on each row because drawing needs it
// without knowing the block.
LigneImpProfilClasse LigneVideImpProfil(uint8_t genre, bool avecTotal, uint32_t paires) {
    LigneImpProfilClasse l{};
    l.Genre = genre;
    l.AvecTotal = avecTotal;
    l.NombrePaires = paires;
    return l;
}

// Count followed by its share of diviseur in brackets, without a percent sign: 5 out of 40 gives
// "5 (12,5)" when the separator is a comma. A zero count stays "0", and a zero divisor leaves the
// count alone, which also avoids the division.
std::string TexteCompteImpProfil(int32_t nombre, int32_t diviseur, bool total) {
    if (nombre == 0) return "0";
    std::string t = std::to_string(nombre);
    if (diviseur > 0) t += " (" + PourcentageImpProfilClasse(double(nombre) * 100.0 / double(diviseur), total) + ")";
    return t;
}

// "0.0", le séparateur décimal du programme.
std::string TexteLargeurImpProfil(double largeur) {
    char t[16];
    std::snprintf(t, sizeof t, "%.1f", largeur);
    std::string s = t;
    for (char& c : s)
        if (c == '.') c = SeparateurDecimal ? SeparateurDecimal : ',';
    return s;
}

} // namespace

// Rounds to tenths as an integer first, so the whole part and the decimal come from the same
// rounding. A zero decimal is dropped: 12.0 gives "12". Below one, zeroDevant decides on the
// leading zero: 0.5 gives "0,5" with it and ",5" without it; a value that rounds to zero gives "0"
// or an empty text.
std::string PourcentageImpProfilClasse(double valeur, bool zeroDevant) {
    const long dixiemes = std::lround(valeur * 10.0);
    std::string t = (dixiemes / 10 == 0 && !zeroDevant) ? std::string() : std::to_string(dixiemes / 10);
    if (dixiemes % 10 != 0) t += std::string(1, SeparateurDecimal ? SeparateurDecimal : ',') + std::to_string(dixiemes % 10);
    return t;
}

// Reads a width in centimetres, ignoring spaces and taking the comma, the point or the program's
// separator. Returns false and leaves largeur untouched when the text is empty, has trailing
// characters or is not a finite number. Otherwise "2,25" becomes 2.3 and "12" is brought back to
// 9.9.
bool LireLargeurImpProfilClasse(const std::string& texte, double& largeur) {
    std::string t;
    for (char c : texte) {
        if (c == ' ') continue;
        t += (c == ',' || c == SeparateurDecimal) ? '.' : c;
    }
    if (t.empty()) return false;
    char* fin = nullptr;
    const double v = std::strtod(t.c_str(), &fin);
    if (!fin || *fin != '\0' || !std::isfinite(v)) return false;
    // au dixième, comme l'édition la montre : l'option est la largeur affichée
    const double dixieme = std::round(v * 10.0) / 10.0;
    largeur = dixieme >= 9.9 ? 9.9 : dixieme <= 1.0 ? 1.0 : dixieme;
    return true;
}

// Works in tenths of a millimetre, so 100 units make a centimetre. The base column e follows the
// font: 190 units at size 8. With w = 2000, f = 8 and an option of 1.9 cm, the first two columns
// take 380, and the remaining 1620 hold floor(1620 / 380) = 4 pairs, subject to the
// kPairesImpProfilClasse cap.
ColonnesImpProfilClasse CalculerColonnesImpProfilClasse(double w, double f, double optionCm) {
    ColonnesImpProfilClasse c;
    double e = f * 190.0 / 8.0;
    // The category column gives way before the others: it is reduced so that the rubric column and
    // one pair, three columns of e, still fit. 0.2375 is e in centimetres per point of font size
    // (190 / 8 / 100).
    const double x = std::min(optionCm, w / 100.0 - 3.0 * f * 0.2375);
    c.LargeurCategorieCm = x;
    double g = x * 100.0 + e;
    const double p = std::floor((w - g) / (2.0 * e));
    c.NombrePaires = uint32_t(std::clamp(p, 1.0, double(kPairesImpProfilClasse)));
    // Leaves before Categorie and Paires are filled when the page is too narrow. Callers recognise
    // this case by Categorie not being above zero, while NombrePaires is already at least 1.
    if (!(w > g) || x <= 0) return c;
    c.Rubrique = e;
    c.Categorie = x * 100.0;
    for (uint32_t i = 1; i <= c.NombrePaires; ++i) {
        // A pair is two columns of the same width, hence g advancing by twice l.
        const double l = std::min(e, w - g);
        if (l <= 0) break;
        c.Paires.push_back(l);
        g += 2 * l;
        e = l;
    }
    return c;
}

// Builds every row of the document, r being the rows per page. The first block gives one pair to
// the total, the next ones are all classes: with 4 pairs and 9 classes, the blocks hold the total
// and 3 classes, then 4, then 2. With a single pair, the first block holds the total alone and the
// classes start in the second. Without data, or with r at zero, the list is empty, which also
// protects the modulo operations below.
std::vector<LigneImpProfilClasse> LignesImpProfilClasse(const SourceImpProfilClasse& s, uint32_t paires, uint32_t r) {
    std::vector<LigneImpProfilClasse> v;
    if (!s.Donnees || s.Donnees->NumerosClasses.empty() || r == 0) return v;
    const TDonneesProfilClasses& d = *s.Donnees;
    const size_t classes = d.NumerosClasses.size();
    const size_t nLignes = d.Lignes.size();
    paires = std::clamp<uint32_t>(paires, 1, kPairesImpProfilClasse);
    size_t premiere = 0;
    bool avecTotal = true;
    bool premierBloc = true;
    // les lignes de chaque rubrique (années de naissance et établissements varient)
    auto lignesRubrique = [&](uint32_t rubrique) {
        return int32_t(std::count_if(d.Lignes.begin(), d.Lignes.end(), [&](const TLigneProfil& l) { return l.Rubrique == rubrique; }));
    };
    while (premiere < classes || (avecTotal && premierBloc)) {
        const size_t n = std::min(classes - premiere, size_t(paires - (avecTotal ? 1 : 0)));
        const uint32_t nombrePaires = uint32_t(n) + (avecTotal ? 1 : 0);
        // un bloc qui ne tient pas dans le reste de la page commence une page neuve
        const size_t u = v.size() % r;
        // The 4 stands for the two heading rows, the totals row and one separating row. With 20
        // profile rows and r = 50, a block takes 23 rows: the second follows after one blank and
        // ends at row 47, then the third finds 47 + 24 >= 50 and is pushed by 3 blanks to the next
        // page. At the top of a page the padding loop adds nothing.
        if ((nLignes + 4) + u >= r) {
            while (v.size() % r != 0) v.push_back(LigneVideImpProfil(kGenreImpProfilVide, avecTotal, nombrePaires));
        } else if (!premierBloc) {
            v.push_back(LigneVideImpProfil(kGenreImpProfilVide, avecTotal, nombrePaires));
        }
        // The two heading rows, class names then column titles. It is a lambda because a block
        // longer than a page repeats them at the top of each page it reaches. When avecTotal is
        // set, the total takes index 0 and the classes shift by one.
        auto entetes = [&] {
            LigneImpProfilClasse noms = LigneVideImpProfil(kGenreImpProfilClasses, avecTotal, nombrePaires);
            noms.LibelleCategorie.Affecter(CleImpProfil("EcnAffProfilClasseClasses"));
            size_t p = 0;
            if (avecTotal) noms.Effectifs[p++].Affecter(CleImpProfil("EcnAffProfilClasseTotal"));
            for (size_t k = 0; k < n; ++k) noms.Effectifs[p++].Affecter(premiere + k < s.NomsClasses.size() ? s.NomsClasses[premiere + k] : "");
            v.push_back(noms);
            LigneImpProfilClasse titres = LigneVideImpProfil(kGenreImpProfilTitres, avecTotal, nombrePaires);
            titres.LibelleRubrique.Affecter(CleImpProfil("EcnAffProfilClasseRubrique"));
            for (uint32_t i = 0; i < nombrePaires; ++i) {
                titres.Effectifs[i].Affecter(CleImpProfil("EcnAffProfilClasseNb"));
                titres.Moyennes[i].Affecter(CleImpProfil("EcnAffProfilClasseMoy"));
            }
            v.push_back(titres);
        };
        entetes();
        uint32_t rubriquePrecedente = 0;
        int32_t rang = 0;  // le rang de la ligne dans sa rubrique, à partir de 1
        for (const TLigneProfil& lp : d.Lignes) {
            // The page limit is found from the number of rows already pushed, so each row pushed
            // before this point, blanks included, counts in the paging.
            if (v.size() % r == 0) entetes();
            // The rank assumes that the rows of one rubric follow each other in d.Lignes; it
            // restarts at 1 as soon as the rubric changes.
            rang = lp.Rubrique == rubriquePrecedente ? rang + 1 : 1;
            rubriquePrecedente = lp.Rubrique;
            const int32_t nRubrique = lignesRubrique(lp.Rubrique);
            LigneImpProfilClasse l = LigneVideImpProfil(kGenreImpProfilVide, avecTotal, nombrePaires);
            l.PremiereLigneRubrique = rang == 1;
            // Only the first row of a rubric carries the number of rows its merged cell covers; it
            // is capped at 255 because the field is a single byte.
            if (rang == 1) l.LignesRubrique = uint8_t(std::min<int32_t>(nRubrique, 255));
            std::string rubrique, categorie;
            switch (lp.Rubrique) {
            case kRubriqueProfilSexe:
                l.Genre = kGenreImpProfilSexe;
                categorie = CleImpProfil(lp.Categorie == 1 ? "EcnAffProfilClasseFilles" : "EcnAffProfilClasseGarcons");
                if (rang == 1) rubrique = CleImpProfil("EcnAffProfilClasseSexe");
                break;
            case kRubriqueProfilAnneeNaissance:
                l.Genre = kGenreImpProfilAnnee;
                if (lp.Categorie >= 1 && lp.Categorie <= d.AnneesNaissance.size()) categorie = std::to_string(d.AnneesNaissance[lp.Categorie - 1]);
                // The label's two words sit on the two middle rows of the rubric: with 4 years
                // they go to ranks 2 and 3, with 2 years to ranks 1 and 2. A single year puts both
                // words on its one row.
                if (nRubrique == 1) rubrique = CleImpProfil("EcnAffProfilClasseAn") + " " + CleImpProfil("EcnAffProfilClasseNais");
                else if (rang == nRubrique / 2) rubrique = CleImpProfil("EcnAffProfilClasseAnnee");
                else if (rang == nRubrique / 2 + 1) rubrique = CleImpProfil("EcnAffProfilClasseNaissance");
                break;
            case kRubriqueProfilRedoublant:
                l.Genre = kGenreImpProfilRedoublant;
                categorie = CleImpProfil(lp.Categorie == 1 ? "EcnAffProfilClasseOui" : "EcnAffProfilClasseNon");
                if (rang == 1) rubrique = CleImpProfil("EcnAffProfilClasseRdb");
                break;
            case kRubriqueProfilTranche: {
                l.Genre = kGenreImpProfilTranche;
                // Categories are numbered from 1 and the bounds from 0; a bound that does not
                // exist gives an empty text instead of a read past the end.
                const size_t c = lp.Categorie >= 1 ? lp.Categorie - 1 : 0;
                const std::string inf = c < s.BornesInf.size() ? std::to_string(s.BornesInf[c]) : "";
                const std::string sup = c < s.BornesSup.size() ? std::to_string(s.BornesSup[c]) : "";
                categorie = CleImpProfil("EcnImpProfilClasseEntre") + " " + inf + " " + CleImpProfil("EcnImpProfilClasseEtInferieurA") + " " + sup;
                if (rang == 2) rubrique = CleImpProfil("EcnAffProfilClasseMoyenne");
                if (rang == 3) rubrique = CleImpProfil("EcnAffProfilClasseGenerale");
                break;
            }
            case kRubriqueProfilEtablissement: {
                l.Genre = kGenreImpProfilEtablissement;
                const size_t c = lp.Categorie >= 1 ? lp.Categorie - 1 : 0;
                // An absent name and an empty one are treated alike, so a category whose
                // establishment could not be read still gets a label.
                categorie = c < s.NomsEtablissements.size() && !s.NomsEtablissements[c].empty() ? s.NomsEtablissements[c]
                                                                                                : CleImpProfil("EcnAffProfilClasseInconnu");
                if (rang == 1)
                    rubrique = nRubrique > 1 ? CleImpProfil("EcnAffAnneePrecedenteEtablissement") + " " + CleImpProfil("EcnAffProfilClasseDOrigine")
                                             : CleImpProfil("EcnAffProfilClasseEtablissement");
                break;
            }
            // A row of an unknown rubric is not printed, although it was counted in nLignes when
            // the block was placed.
            default: continue;
            }
            l.LibelleRubrique.Affecter(rubrique);
            l.LibelleCategorie.Affecter(categorie);
            size_t p = 0;
            if (avecTotal) {
                // The total column takes its percentages over all pupils (TotalEleves), whereas
                // each class column uses its own count below.
                l.Effectifs[p].Affecter(TexteCompteImpProfil(lp.Total, d.TotalEleves, true));
                l.Moyennes[p++].Affecter(NoteEnTexte(lp.Moyenne, false, false));
            }
            for (size_t k = 0; k < n; ++k, ++p) {
                const size_t j = premiere + k;
                const int32_t nombre = j < lp.NombresClasses.size() ? lp.NombresClasses[j] : 0;
                // The percentages are based on EffectifsComptes, while the totals row prints
                // EffectifsClasses: these are two separate tables, not to be swapped.
                const int32_t effectif = j < d.EffectifsComptes.size() ? d.EffectifsComptes[j] : 0;
                l.Effectifs[p].Affecter(TexteCompteImpProfil(nombre, effectif, false));
                l.Moyennes[p].Affecter(NoteEnTexte(j < lp.MoyennesClasses.size() ? lp.MoyennesClasses[j] : kNoteSansValeur, false, false));
            }
            v.push_back(l);
        }
        LigneImpProfilClasse totaux = LigneVideImpProfil(kGenreImpProfilTotaux, avecTotal, nombrePaires);
        totaux.LibelleRubrique.Affecter(CleImpProfil("EcnAffProfilClasseTotalClasse"));
        // The total pair stays empty on this row, because the label is drawn across it; p
        // therefore skips index 0 in the first block.
        for (size_t k = 0; k < n; ++k) {
            const size_t j = premiere + k, p = k + (avecTotal ? 1 : 0);
            totaux.Effectifs[p].Affecter(std::to_string(j < d.EffectifsClasses.size() ? d.EffectifsClasses[j] : 0));
            totaux.Moyennes[p].Affecter(NoteEnTexte(j < d.MoyennesClasses.size() ? d.MoyennesClasses[j] : kNoteSansValeur, false, false));
        }
        v.push_back(totaux);
        // Only the first block can have n at zero, when the total takes the only pair; after it
        // avecTotal is false, so n is at least 1 and the loop ends.
        premiere += n;
        avecTotal = false;
        premierBloc = false;
    }
    return v;
}

// ---- La fiche --------------------------------------------------------------------------------

TFicheImpProfilClasse::TFicheImpProfilClasse(QWidget* owner) : TFicheImpProfilClasse(LireDemandeImpProfilClasse(), owner) {}

// Builds the panel and the width box, then links the form to the shared printing code. Absent data
// does not stop the construction: it only leaves a message in Erreur.
TFicheImpProfilClasse::TFicheImpProfilClasse(DemandeImpProfilClasse demande, QWidget* owner) : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpProfilClasse");
    QRVCLReport1.LignesFixes = kLignesFixesImpProfilClasse;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.SansOptionsDeListe = true, .TailleMin = 6, .TailleMax = 20});
    GBContenu = vcl::Child<QGroupBox>(this, "GBContenu");
    GBContenu->resize(300, 48);
    LabelColonne = vcl::Child<vcl::TLabel>(GBContenu, "LabelColonne");
    LabelColonne->move(10, 20);
    EditColonne = vcl::Child<QLineEdit>(GBContenu, "EditColonne");
    EditColonne->resize(40, 20);
    QObject::connect(EditColonne, &QLineEdit::editingFinished, [this] { EditColonneExit(); });
    RelierFicheImpression(this);
    const TDonneesProfilClasses* d = DonneesProfilClassesCourantes;
    if (!Demande.Affiche || !d || d->NumerosClasses.empty() || d->Lignes.empty())
        Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteImpProfilClasse = this;
}

TFicheImpProfilClasse::~TFicheImpProfilClasse() {
    // Clears the pointer only if it still designates this form, since a form built later may have
    // replaced it.
    if (OuverteImpProfilClasse == this) OuverteImpProfilClasse = nullptr;
}

// The saved options are loaded before the controls are filled, and the stored width is clamped to
// 1.0–9.9, the range that typing allows. The box is placed and sized after its captions are set,
// because its width depends on the translated label.
void TFicheImpProfilClasse::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 497, 410, TraduireCle("EcnImpProfilClasseTitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kCleImpProfilClasse);
    if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kCleImpProfilClasse))
        TailleColonneCm = std::clamp(p->LireReel(kOptionColonneImpProfilClasse, 1.9), 1.0, 9.9);
    GBContenu->setTitle(AnsiToQString(" " + TraduireCle("TvlConstOptions1") + " "));
    LabelColonne->SetCaption(TraduireCle("EcnImpProfilClasseLargeurColonne"));
    LabelColonne->adjustSize();
    EditColonne->move(LabelColonne->x() + LabelColonne->width() + 10, 18);
    GBContenu->resize(std::max(300, EditColonne->x() + EditColonne->width() + 10), 48);
    {
        const QSignalBlocker b(EditColonne);
        EditColonne->setText(QString::fromLatin1(TexteLargeurImpProfil(TailleColonneCm).c_str()));
    }
    QRVCLImprimante1->AjouterControleMiseEnPage(GBContenu);
}

void TFicheImpProfilClasse::FormClose() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kCleImpProfilClasse);
    if (!p) return;
    // The saved set is emptied first, then rewritten with the panel's options and the column
    // width; emptying it later would lose what had just been added.
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
    TValeur valeur;
    ConstruireValeurReel(TailleColonneCm, valeur);
    p->Ajouter(kOptionColonneImpProfilClasse, valeur);
}

// Invalid text leaves TailleColonneCm as it was. The field is rewritten in both cases, so it shows
// the width really used: typing "12" displays 9.9.
void TFicheImpProfilClasse::EditColonneExit() {
    double v = 0;
    if (LireLargeurImpProfilClasse(win::FromQString(EditColonne->text()), v)) TailleColonneCm = v;
    const QSignalBlocker b(EditColonne);
    EditColonne->setText(QString::fromLatin1(TexteLargeurImpProfil(TailleColonneCm).c_str()));
}

void TFicheImpProfilClasse::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle("EcnAffProfilClasseTitre"));
    QRVCLImprimante1->SetSelectionPortrait(true);
}

void TFicheImpProfilClasse::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// Describes the pass through two callbacks, the width test and the filling of rows once the rows
// per page are known, then hands it to LancerPassageImpression. Returns whether that pass printed.
bool TFicheImpProfilClasse::Imprimer(bool apercu) {
    DernierPassage = {};
    // The field reports its text only on Enter or on losing focus; this call takes in a width
    // still being typed before any column is computed.
    EditColonneExit();
    TQRVCLReport& r = QRVCLReport1;
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnAffProfilClasseTitre");
    p.LignesFixes = kLignesFixesImpProfilClasse;
    p.LargeurSuffisante = [this, &r] {
        return CalculerColonnesImpProfilClasse((r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10, r.Font.Size(), TailleColonneCm).Categorie > 0;
    };
    // Computes the columns first, because their number of pairs decides how LignesImpProfilClasse
    // divides the classes.
    p.Remplir = [this, &r](uint32_t parPage) {
        Colonnes = CalculerColonnesImpProfilClasse((r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10, r.Font.Size(), TailleColonneCm);
        const TDonneesProfilClasses* d = DonneesProfilClassesCourantes;
        if (!d) return;
        SourceImpProfilClasse s;
        s.Donnees = d;
        s.BornesInf = BornesInfMoyenne;
        s.BornesSup = BornesSupMoyenne;
        for (uint32_t c : d->NumerosClasses) {
            std::string nom;
            LireNomClasse(c, nom);
            s.NomsClasses.push_back(nom);
        }
        // One name is added for each position, even when it is zero or has no record: category
        // numbers index this list, so skipping an entry would shift the names after it.
        for (uint32_t position : d->Etablissements) {
            const uint32_t numero = position ? NumeroALaPosition(UniteEtablissements(), position, 4) : 0;
            const std::optional<Etablissement> e = numero ? LireEnregistrement<Etablissement>(numero) : std::nullopt;
            s.NomsEtablissements.push_back(e ? e->Nom.Texte() : std::string());
        }
        lignes_.Verser(LignesImpProfilClasse(s, Colonnes.NombrePaires, parPage));
    };
    DernierPassage = LancerPassageImpression(*this, r, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

// Rebuilds the band's columns for the current page and font. The drawing code receives a role (1
// rubric, 2 category, 3 count, 4 average) and a pair number from 1, while the band counts real
// columns: pair 2 occupies columns 5 and 6.
void TFicheImpProfilClasse::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const TQRVCLReport& r = QRVCLReport1;
    Colonnes = CalculerColonnesImpProfilClasse((r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10, r.Font.Size(), TailleColonneCm);
    if (Colonnes.Categorie <= 0) return;
    auto ajouter = [&](int colonne, int paire, double largeur) {
        bande->AjouterColonne(0, 255, largeur, [this, colonne, paire](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
            DessinerCellule(colonne, paire, b, ligne, etat, c, rect);
        });
    };
    ajouter(1, 0, Colonnes.Rubrique);
    ajouter(2, 0, Colonnes.Categorie);
    for (size_t i = 0; i < Colonnes.Paires.size(); ++i) {
        ajouter(3, int(i + 1), Colonnes.Paires[i]);
        ajouter(4, int(i + 1), Colonnes.Paires[i]);
    }
}

// The row selected here is the one DessinerCellule gets from lignes_.Courante().
bool TFicheImpProfilClasse::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// Called for column 1 alone, it draws the whole title from row 0, over both fixed rows and the
// full width; row 1 then draws nothing. Chosen subjects, if any, follow the title in smaller
// italics.
void TFicheImpProfilClasse::DessinerTitre(TQRVCLBande& b, int32_t ligne, TCanvas& c, const TRect& rect) {
    if (ligne != 0) return;
    TRect r = rect;
    b.CalculerPositionLignes(r, 0, 1);
    b.CalculerPositionColonnes(r, 1, b.RecupereNombreColonnes());
    const std::string titre = TraduireCle("EcnImpProfilClasseNiveau") + " : " + Demande.Niveau + "   " + TraduireCle("EcnImpProfilClassePeriode") +
                              " : " + Demande.Periode;
    b.DefinirPoliceCellule(c, clBlack, fsBold);
    if (Demande.MatieresChoisies.empty()) {
        b.EcrireTexteCellule(c, r, titre, DT_LEFT | DT_VCENTER | DT_SINGLELINE, false, "");
        return;
    }
    const std::string suite = titre + "  -  ";
    // Measured while the bold title font is still set: the subjects start where the title ends, so
    // measuring after the font change would misplace them.
    const int largeur = c.TextWidth(suite);
    b.EcrireTexteCellule(c, r, suite, DT_LEFT | DT_VCENTER | DT_SINGLELINE, false, "");
    const PoliceCelluleImp police(c, c.Font.Size() - 1);
    b.DefinirPoliceCellule(c, clBlack, fsItalic);
    TRect reste = r;
    // Capped at the right edge so that a title wider than the page leaves a zero width and not a
    // negative one.
    reste.Left = std::min(r.Right, r.Left + largeur);
    const bool tient = c.TextWidth(Demande.MatieresChoisies) <= reste.Right - reste.Left;
    b.EcrireTexteCellule(c, reste, Demande.MatieresChoisies, DT_LEFT | DT_VCENTER | (tient ? DT_SINGLELINE : DT_WORDBREAK), false, "");
}

// Paints one cell according to its role and the kind of row. Several cells are merged: one of them
// draws the whole area and the others return without drawing, so a change to a merged area must be
// made in both places.
void TFicheImpProfilClasse::DessinerCellule(int colonne, int paire, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                            TRect& rect) {
    if (etat.LigneTitre) {
        if (colonne == 1) DessinerTitre(b, ligne, c, rect);
        return;
    }
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpProfilClasse& l = lignes_.Courante();
    if (l.Genre == kGenreImpProfilVide) return;
    const PoliceCelluleImp police(c, c.Font.Size() - 1);
    const uint16_t centre = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    // Index of the last row on the page, fixed rows included: 2 fixed and 40 per page give 41.
    const int32_t derniereLigne = int32_t(QRVCLReport1.LignesFixes + QRVCLReport1.LignesParPage) - 1;
    if (colonne == 1) {
        if (l.Genre == kGenreImpProfilClasses) {
            b.DessinerCellule(c, rect, "", centre, 0, clSilver, fsBold, clBlack, true);
        } else if (l.Genre == kGenreImpProfilTitres) {
            b.DessinerCellule(c, rect, l.LibelleRubrique.Texte(), centre, 0, clSilver, fsBold, clBlack, true);
        } else if (l.Genre == kGenreImpProfilTotaux) {
            TRect r = rect;
            // The label covers the first two columns, plus the total pair in the first block;
            // column 2 and pair 1 return early further down so as not to paint over it.
            b.CalculerPositionColonnes(r, 1, l.AvecTotal ? 4 : 2);
            b.DessinerCellule(c, r, l.LibelleRubrique.Texte(), centre, kTousBordsImpProfil, clSilver, fsBold, clBlack, true);
        } else if (l.PremiereLigneRubrique) {
            TRect r = rect;
            // The merged cell stops at the bottom of the page: a rubric of 4 rows starting at row
            // 39, when the last one is 41, covers rows 39 to 41.
            b.CalculerPositionLignes(r, ligne, std::min(derniereLigne, ligne + std::max<int32_t>(1, l.LignesRubrique) - 1));
            const bool enveloppe = l.Genre == kGenreImpProfilEtablissement && l.LignesRubrique > 1;
            // les deux mots des années sont sur deux lignes : le premier dans la sienne, le milieu de la
            // cellule le poserait sur le second
            const bool sienne = l.Genre == kGenreImpProfilAnnee && l.LignesRubrique > 1;
            b.RemplirFondCellule(c, r, clSilver, true);
            b.DefinirPoliceCellule(c, clBlack, fsBold);
            b.EcrireTexteCellule(c, sienne ? rect : r, l.LibelleRubrique.Texte(), enveloppe ? DT_CENTER | DT_VCENTER | DT_WORDBREAK : centre, !enveloppe,
                                 ".");
            TQRVCLBande::TracerBordsCellule(c, r, kTousBordsImpProfil, clBlack);
        } else if (l.LibelleRubrique.Longueur > 0) {
            b.DefinirPoliceCellule(c, clBlack, fsBold);
            // Text only, with no background or border: the rubric's first row has already painted
            // the merged cell under this one.
            b.EcrireTexteCellule(c, rect, l.LibelleRubrique.Texte(), centre, true, ".");
        }
        return;
    }
    if (colonne == 2) {
        if (l.Genre == kGenreImpProfilTotaux) return;
        if (l.Genre == kGenreImpProfilClasses) {
            b.DessinerCellule(c, rect, l.LibelleCategorie.Texte(), centre, 0, clSilver, fsBold, clBlack, true);
            return;
        }
        if (l.Genre == kGenreImpProfilTitres) {
            b.RemplirFondCellule(c, rect, clSilver, true);
            TRect r = rect;
            // The frame and its diagonal cover the four corner cells, two rows by two columns.
            // They are drawn from the last of the four, once the other backgrounds are painted,
            // otherwise those would cover them. The diagonal leaves the categories' heading above
            // it and the rubrics' heading below.
            b.CalculerPositionLignes(r, ligne - 1, ligne);
            b.CalculerPositionColonnes(r, 1, 2);
            TQRVCLBande::TracerBordsCellule(c, r, kTousBordsImpProfil, clBlack);
            c.Pen.Color = clBlack;
            c.MoveTo(r.Left, r.Top);
            c.LineTo(r.Right, r.Bottom);
            return;
        }
        b.DessinerCellule(c, rect, l.LibelleCategorie.Texte(), DT_LEFT | DT_VCENTER | DT_SINGLELINE, kTousBordsImpProfil, clSilver, fsBold, clBlack,
                          true);
        return;
    }
    // The band has columns for every pair that fits on the page, but the last block may use fewer;
    // the extra ones stay blank.
    if (paire < 1 || uint32_t(paire) > l.NombrePaires) return;
    const size_t i = size_t(paire - 1);
    const bool effectif = colonne == 3;
    if (l.Genre == kGenreImpProfilClasses) {
        // The class name is drawn by the count column across both columns of the pair, so the
        // average column leaves it alone.
        if (!effectif) return;
        TRect r = rect;
        b.CalculerPositionColonnes(r, 3 + 2 * (paire - 1), 4 + 2 * (paire - 1));
        b.DessinerCellule(c, r, l.Effectifs[i].Texte(), centre, kTousBordsImpProfil, clSilver, fsBold, clBlack, true);
        return;
    }
    if (l.Genre == kGenreImpProfilTitres) {
        b.DessinerCellule(c, rect, (effectif ? l.Effectifs[i] : l.Moyennes[i]).Texte(), centre, kTousBordsImpProfil, clSilver, fsBold, clBlack, true);
        return;
    }
    const bool rose = (l.AvecTotal && paire == 1) || l.Genre == kGenreImpProfilTotaux;
    // le libellé de la ligne des totaux couvre la paire du total : laissée vide
    if (l.Genre == kGenreImpProfilTotaux && l.AvecTotal && paire == 1) return;
    b.DessinerCellule(c, rect, (effectif ? l.Effectifs[i] : l.Moyennes[i]).Texte(), centre, kTousBordsImpProfil, rose ? kRoseImpProfil : clWhite,
                      effectif ? 0 : fsBold, clBlack, true);
}

// With requeteSeule, only answers whether printing is possible, without opening anything; the
// permission and the displayed profile are checked in both cases.
bool LancerImpProfilClasse(bool requeteSeule) {
    if (!AdministrationEcrans.AutoriseImpressions()) return false;
    const DemandeImpProfilClasse d = LireDemandeImpProfilClasse();
    if (!d.Affiche) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpProfilClasse>(d);
}

void InitialiserImpProfilClasse() { InscrireImpressionEcran(kCleImpProfilClasse, LancerImpProfilClasse); }

// The registration is withdrawn before the open form is closed, so the key no longer leads here
// during the closing.
void FinaliserImpProfilClasse() {
    DesinscrireImpressionEcran(kCleImpProfilClasse);
    if (OuverteImpProfilClasse) OuverteImpProfilClasse->Close();
}

} // namespace tvl
