// Le panneau de réglages des impressions : construction, événements des contrôles, imprimante,
// marges par orientation, défauts et options enregistrées.
#include "print/panel/VclQrImprimante.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

#include "controls/VclSelec.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "print/device/VyxPrinter.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/engine/VclQrReport.h"

namespace tvl {

using vcl::AnsiToQString;
using vcl::QStringToAnsi;

// The panel reads the pilot settings and page metrics, and opens the configuration, through this
// object (LireParametresImprimante and button 5 in Bouton). Printer names, the current index and
// the font list are read directly from VyxPrinter().
OperationsImprimanteCourante ImprimantePanneau;

// Measures the current page in two units: device pixels at the printer's resolution for the full
// sheet and the printable part, and millimetres for the printable part. CalculerMargesMinimales
// needs both to turn a pixel offset into millimetres.
TMetriquesImprimante MetriquesImprimanteCourante() {
    TMetriquesImprimante m;
    QPrinter* p = VyxPrinter().Handle();
    // Without a QPrinter the metrics keep their default values. CalculerMargesMinimales accepts a
    // zero resolution and then answers a minimum of 0.
    if (!p) return m;
    const QPageLayout l = p->pageLayout();
    const int dpi = p->resolution();
    const QRect plein = l.fullRectPixels(dpi), utile = l.paintRectPixels(dpi);
    m.LargeurPhysique = plein.width();
    m.HauteurPhysique = plein.height();
    m.DecalageX = utile.left();
    m.DecalageY = utile.top();
    // ResolutionH and ResolutionV hold the size of the printable rectangle in pixels, not a number
    // of dots per inch. TailleMmH and TailleMmV measure the same rectangle, so their quotient is
    // the size of one pixel.
    m.ResolutionH = utile.width();
    m.ResolutionV = utile.height();
    const QRectF mm = l.paintRect(QPageLayout::Millimeter);
    m.TailleMmH = mm.width();
    m.TailleMmV = mm.height();
    return m;
}

// Present stays at its default when there is no settings block. LireParametresImprimante tests it
// before it takes copies or orientation, so a printer without a block does not overwrite the
// user's choices.
TReglagesPilote ReglagesPiloteCourant() {
    TReglagesPilote r;
    VyxPrinter().Handle();
    const TBlocReglages* b = VyxPrinter().Reglages();
    if (!b) return r;
    r.Present = true;
    // A count of zero or less is read as one copy.
    r.Copies = b->Copies() > 0 ? b->Copies() : 1;
    r.CodePapier = b->Papier();
    // Value 2 alone means landscape here; a block holding another value, zero included, is read as
    // portrait.
    r.Portrait = b->Orientation() != 2;
    r.RectoVerso = b->RectoVerso();
    return r;
}

void ConfigurerImprimanteCourante() { VyxPrinter().ShowPrinterProperties(); }

// Gives the smallest margin in millimetres for each of the four cases. VerifierCote reads the
// result through kCases, so the pairing of sides and cases below and the one in that table must
// change together.
std::array<double, 4> CalculerMargesMinimales(const TMetriquesImprimante& m, bool portrait) {
    // Un millimètre de plus que la bordure non imprimable, coupé au dixième.
    const auto minimum = [](double tailleMm, int32_t resolution, int32_t decalage) {
        // Protects the division below. A minimum of 0 also means that no margin is raised, because
        // EnEntier does not return negative numbers.
        if (resolution <= 0) return 0.0;
        // La petite marge absorbe l'arrondi binaire (12,7 + 1 vaut 13,699999...).
        return std::trunc((tailleMm / resolution * decalage + 1) * 10 + 1e-9) / 10;
    };
    const double gauche = minimum(m.TailleMmH, m.ResolutionH, m.DecalageX);
    // The right border is what remains of the sheet after the left offset and the printable width.
    // With a 4200 pixel sheet, 4000 printable pixels covering 200 mm and an offset of 85, the left
    // gives 85 pixels, 4.25 + 1 = 5.25, cut to 5.2; the right gives 115 pixels, 5.75 + 1 = 6.75,
    // cut to 6.7.
    const double droite = minimum(m.TailleMmH, m.ResolutionH, m.LargeurPhysique - m.ResolutionH - m.DecalageX);
    const double haut = minimum(m.TailleMmV, m.ResolutionV, m.DecalageY);
    const double bas = minimum(m.TailleMmV, m.ResolutionV, m.HauteurPhysique - m.ResolutionV - m.DecalageY);
    std::array<double, 4> c{};
    if (portrait) {
        c[cmG] = gauche, c[cmD] = droite, c[cmH] = haut, c[cmB] = bas;
    } else {
        // In landscape the four borders turn with the sheet: the right one goes to cmH, the left
        // to cmB, the top to cmG and the bottom to cmD.
        c[cmH] = droite, c[cmB] = gauche, c[cmG] = haut, c[cmD] = bas;
    }
    return c;
}

namespace {
// L'entrée d'un nom de police : le nom lui-même, sinon la famille qui le remplace ici ; la première
// entrée seulement quand aucun des deux n'est listé (jamais une famille prise par sa place dans
// l'alphabet).
int IndexPolice(const QComboBox* combo, const std::string& nom) {
    // MatchFixedString compares the whole text without regard to case, so "arial" finds "Arial"
    // but "Ari" finds nothing. The substitute name is looked up only when this first search fails.
    int i = combo->findText(AnsiToQString(nom), Qt::MatchFixedString);
    if (i < 0) i = combo->findText(vcl::MapFontName(nom), Qt::MatchFixedString);
    // An empty list gives -1, which setCurrentIndex takes as no choice; the slots and callers that
    // read the combo test for an index of at least 0.
    return i >= 0 ? i : (combo->count() ? 0 : -1);
}



// Les défauts des huit textes, dans l'ordre portrait (haut, bas, gauche, droite) puis paysage.
constexpr const char* kMargesDefaut[8] = {"100", "200", "100", "100", "100", "100", "100", "200"};
// Keys of the saved margins. Their rank is the one used by kMargesDefaut and TextesMarges: the
// side's number, plus 4 in landscape. Moving an entry in one of the three arrays would attach a
// text to another side.
constexpr const char* kNomsMarges[8] = {"Marge.HautPortrait",    "Marge.BasPortrait",  "Marge.GauchePortrait",
                                        "Marge.DroitePortrait",  "Marge.HautPaysage",  "Marge.BasPaysage",
                                        "Marge.GauchePaysage",   "Marge.DroitePaysage"};
// L'ordre de lecture et d'écriture des marges enregistrées : indices dans les textes.
constexpr int kOrdreMarges[8] = {0, 4, 1, 5, 2, 6, 3, 7};
// La case qui borne chaque côté (haut, bas, gauche, droite), en portrait puis en paysage.
constexpr TCaseMarge kCases[2][4] = {{cmH, cmB, cmG, cmD}, {cmD, cmG, cmH, cmB}};

// Reads a text made of digits alone; anything else counts as 0, so an unreadable margin ends at
// its minimum in VerifierCote. "050" gives 50, "12a" and the empty text give 0.
int32_t EnEntier(const std::string& t) {
    if (t.empty()) return 0;
    int32_t n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
        // Tested after each digit, so n is at most 1000000 before the next multiplication and
        // cannot overflow 32 bits.
        if (n > 1000000) return 0;
    }
    return n;
}

// Le texte d'une marge (dixièmes de millimètre) dans le masque "9,99" en centimètres ; les positions
// vides s'affichent en zéros.
QString EnCentimetres(const std::string& t) {
    // Going through the number drops leading zeros, then the loop pads to three digits so that one
    // digit is left before the comma. "100" becomes "1,00", and "52" becomes "052", then "0,52".
    std::string chiffres = std::to_string(EnEntier(t));
    while (chiffres.size() < 3) chiffres.insert(chiffres.begin(), '0');
    return QString::fromStdString(chiffres.substr(0, chiffres.size() - 2) + "," + chiffres.substr(chiffres.size() - 2));
}
// Le texte saisi, virgule ôtée et blancs lus comme des zéros : gardé tel quel ("050" reste "050").
std::string DepuisCentimetres(const QString& q) {
    std::string t;
    // Expects the displayed text of the edit, where the mask shows an empty position as a blank.
    // "0,5 " gives "050", that is 50 tenths of a millimetre; without the zero for the blank it
    // would read as "05", ten times less.
    for (QChar c : q) {
        if (c == ',') continue;
        t += c == ' ' ? '0' : static_cast<char>(c.toLatin1());
    }
    return t;
}

// The rank plus one is the paper code: "Letter" is 1, "A4" is 9 and the last entry is 68.
// DonnerNomFormatPapier and ConvertirFormatPapier repeat the bound 68, so the table and both tests
// go together.
constexpr const char* kPapiers[68] = {
    "Letter", "Letter Small", "Tabloid", "Ledger", "Legal", "Statement", "Executive", "A3", "A4", "A4 Small",
    "A5", "B4", "B5", "Folio", "Quarto", "10X14", "11X17", "Note", "Envelope #9", "Envelope #10",
    "Envelope #11", "Envelope #12", "Envelope #14", "C Sheet", "D Sheet", "E Sheet", "Envelope DL",
    "Envelope C5", "Envelope C3", "Envelope C4", "Envelope C6", "Envelope C65", "Envelope B4", "Envelope B5",
    "Envelope B6", "Envelope 110 x 230", "Envelope Monarch", "6 3/4 Envelope", "US Std Fanfold",
    "German Std Fanfold", "German Legal Fanfold", "B4 (ISO)", "Japanese Postcard", "9 x 11 in", "10 x 11 in",
    "15 x 11 in", "Envelope Invite", "Reserved1", "Reserved2", "Letter Extra", "Legal Extra", "Tabloid Extra",
    "A4 Extra", "Letter Transverse", "A4 Transverse", "Letter Extra Transverse", "SuperASuperAA4",
    "SuperBSuperBA3", "Letter Plus", "A4 Plus", "A5 Transverse", "B5 (JIS) Transverse", "A3 Extra", "A5 Extra",
    "B5 (ISO) Extra", "A2", "A3 Transverse", "A3 Extra Transverse"};

constexpr int kLargeurBoutonVclQrImprimante = 130, kHauteurBoutonVclQrImprimante = 25;

// Le bouton occupé ne répond plus : un second clic pendant son travail ne fait rien.
class GardePret {
public:
    // Lowers the flag for the life of the guard, and the destructor raises it again even when a
    // handler throws. It writes true rather than the earlier value, so a guard may be created only
    // after checking that the flag is true, as Bouton and TravailOrientation do. The flag is held
    // by reference and must outlive the guard.
    explicit GardePret(bool& pret) : pret_(pret) { pret_ = false; }
    ~GardePret() { pret_ = true; }

private:
    bool& pret_;
};

} // namespace

// The eight margin texts in tenths of a millimetre, portrait first and then landscape. The array
// is static: panels of the same process share it, and a margin typed in one is the text another
// applies next.
std::array<std::string, 8>& TQRVCLImprimante::TextesMarges() {
    static std::array<std::string, 8> textes = {"100", "200", "100", "100", "100", "100", "100", "200"};
    return textes;
}
// Minimums in millimetres, indexed by case and shared by the panels like the texts. They are zero
// until LireParametresImprimante has measured the printer, and until then no margin is raised.
std::array<double, 4>& TQRVCLImprimante::MargesMinimales() {
    static std::array<double, 4> minimums{};
    return minimums;
}
// Writes a minimum in the unit of TextesMarges: 5.2 mm becomes "52". The tiny addition keeps a
// product that lands just under a whole number from losing a unit when it is cut.
std::string TQRVCLImprimante::TexteMinimum(TCaseMarge c) {
    return std::to_string(static_cast<int64_t>(std::trunc(MargesMinimales()[c] * 10 + 1e-9)));
}

// ---- Construction ------------------------------------------------------------------------------

TQRVCLImprimante::TQRVCLImprimante(QWidget* parent) : TVyxPanel(parent) {
    // The constructor creates and connects the controls, but the font, size and copies lists, the
    // tabs and the column selection are filled in by CreerFenetre, which has to be called before
    // the panel is used.
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    Construire();
}

// Un champ de marge qui perd le focus pendant la destruction du panneau ne doit plus le rappeler.
TQRVCLImprimante::~TQRVCLImprimante() {
    // The child edits are destroyed by the QWidget base destructor, when the members of this class
    // are already gone, and QObject drops its own connections later still. Cutting them here keeps
    // editingFinished from reaching SortieMarge in between.
    for (QLineEdit* e : EditsMarges)
        if (e) e->disconnect(this);
}

// Builds the whole tree of controls, then connects the signals. The boxes checked while building
// are connected afterwards, so their initial state calls no setter. The three layout calls come
// last because they use nearly every control made here.
void TQRVCLImprimante::Construire() {
    using vcl::Child;
    // Chooses the font by the logical density of the main screen: at 96 dots per inch the first
    // one is taken, at 120 the second. Without a main screen the second one serves too.
    const bool petit = QGuiApplication::primaryScreen() && QGuiApplication::primaryScreen()->logicalDotsPerInchY() < 100;
    QFont police = petit ? QFont("MS Sans Serif", 9) : QFont("Arial", 7);
    setFont(police);

    BandeauTitre = Child<QLabel>(this, "BandeauTitre").With([](QLabel* l) {
        l->setAutoFillBackground(true);
        l->setStyleSheet("background-color: teal; color: white; font-weight: bold; padding-left: 4px;");
    });

    ZoneImprimante = Child<QWidget>(this, "ZoneImprimante");
    LabelImprimante = Child<QLabel>(ZoneImprimante, "LabelImprimante").Text("Imprimante : ").Bounds(0, 2, 90, 16);
    LabelNomImprimante = Child<QLabel>(ZoneImprimante, "LabelNomImprimante").Bounds(90, 2, 300, 16);
    LabelFormat = Child<QLabel>(ZoneImprimante, "LabelFormat").Text("Format :").Bounds(0, 20, 90, 16);
    LabelNomFormat = Child<QLabel>(ZoneImprimante, "LabelNomFormat").Bounds(90, 20, 300, 16);
    LabelCopies = Child<QLabel>(ZoneImprimante, "LabelCopies").Text("Nombre de copies :").Bounds(0, 40, 110, 18);
    ComboCopies = Child<QComboBox>(ZoneImprimante, "ComboCopies").Bounds(112, 38, 50, 20);
    CheckNoirEtBlanc = Child<QCheckBox>(ZoneImprimante, "CheckNoirEtBlanc").Text("Impression en noir et blanc").Bounds(0, 58, 250, 17);
    BtnConfiguration = Child<QPushButton>(ZoneImprimante, "BtnConfiguration").Text("Configuration")
                           .Size(kLargeurBoutonVclQrImprimante, kHauteurBoutonVclQrImprimante);

    // The literal is cut after \xE9 because a hexadecimal escape takes every hexadecimal digit
    // that follows, and the next letter, "e", is one.
    GroupeRessources = Child<QGroupBox>(this, "GroupeRessources").Caption(" Donn\xE9" "es \xE0 imprimer ");
    QFont gras = GroupeRessources->font();
    gras.setBold(true);
    GroupeRessources->setFont(gras);
    RadioSelection = Child<QRadioButton>(GroupeRessources, "RadioSelection").Caption("S\xE9lection");
    RadioExtraction = Child<QRadioButton>(GroupeRessources, "RadioExtraction").Text("Extraction");
    RadioTout = Child<QRadioButton>(GroupeRessources, "RadioTout").Text("Tout");
    LabelDetail = Child<QLabel>(GroupeRessources, "LabelDetail").Caption("D\xE9tail :");
    LabelTexteDetail = Child<QLabel>(GroupeRessources, "LabelTexteDetail");
    // Le titre du groupe est gras, ses boutons non.
    QFont maigre = police;
    maigre.setBold(false);
    for (QWidget* w : std::initializer_list<QWidget*>{RadioSelection, RadioExtraction, RadioTout, LabelDetail, LabelTexteDetail})
        w->setFont(maigre);
    RadioSelection->setChecked(true);
    LabelDetail->hide();
    LabelTexteDetail->hide();
    // Base texts of the three buttons, without a count. DefinirNombre rebuilds the labels from
    // them, so whatever changes a label must change its base text too.
    libellesRessources_ = {QStringToAnsi(RadioSelection->text()), "Extraction", "Tout"};

    Onglets = Child<QTabWidget>(this, "Onglets");
    // The four pages are made without a parent; they receive one when CreerFenetre adds them to
    // Onglets.
    OngletMiseEnPage = Child<QWidget>(nullptr, "OngletMiseEnPage");
    OngletContenu = Child<QWidget>(nullptr, "OngletContenu");
    OngletOptions = Child<QWidget>(nullptr, "OngletOptions");
    OngletAutresOptions = Child<QWidget>(nullptr, "OngletAutresOptions");

    ZoneMiseEnPage = Child<QWidget>(OngletMiseEnPage, "ZoneMiseEnPage");
    GroupePolice = Child<QGroupBox>(ZoneMiseEnPage, "GroupePolice").Text(" Police ").Bounds(0, 0, 170, 80);
    ComboPolice = Child<QComboBox>(GroupePolice, "ComboPolice").Bounds(8, 18, 154, 20);
    LabelTaille = Child<QLabel>(GroupePolice, "LabelTaille").Text("Taille standard").Bounds(8, 48, 90, 18);
    ComboTaille = Child<QComboBox>(GroupePolice, "ComboTaille").Bounds(104, 46, 58, 20);
    GroupeOrientation = Child<QGroupBox>(ZoneMiseEnPage, "GroupeOrientation").Text(" Orientation ").Size(100, 80);
    BtnPortrait = Child<QToolButton>(GroupeOrientation, "BtnPortrait");
    BtnPaysage = Child<QToolButton>(GroupeOrientation, "BtnPaysage");
    for (auto [b, y, texte] : {std::tuple{BtnPortrait, 18, "Portrait"}, std::tuple{BtnPaysage, 46, "Paysage"}}) {
        b->setCheckable(true);
        // The two buttons share a parent, so checking one releases the other. This is why the
        // orientation methods check a single button and uncheck none.
        b->setAutoExclusive(true);
        b->setText(texte);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setGeometry(8, y, 84, 24);
    }
    LabelPortrait = Child<QLabel>(GroupeOrientation, "LabelPortrait");
    LabelPaysage = Child<QLabel>(GroupeOrientation, "LabelPaysage");
    LabelPortrait->hide();
    LabelPaysage->hide();
    GroupeMarges = Child<QGroupBox>(ZoneMiseEnPage, "GroupeMarges").Text(" Marges (cm) ").Size(196, 80);
    const char* nomsCotes[4] = {"Haut :", "Bas :", "Gauche :", "Droite :"};
    const char* nomsEdits[4] = {"EditMargeHaut", "EditMargeBas", "EditMargeGauche", "EditMargeDroite"};
    for (int i = 0; i < 4; ++i) {
        // Two columns of two: i = 0 and 1 fall at x = 8, y = 20 and 48; i = 2 and 3 at x = 100
        // with the same heights. DisposerTextes later recomputes the columns from the label
        // widths.
        const int x = 8 + (i / 2) * 92, y = 20 + (i % 2) * 28;
        // Adding 4 skips "Edit" in the name, so the label of "EditMargeHaut" is called
        // "MargeHaut".
        LabelsMarges[i] = Child<QLabel>(GroupeMarges, nomsEdits[i] + 4).Text(nomsCotes[i]).Bounds(x, y + 2, 52, 18);
        EditsMarges[i] = Child<QLineEdit>(GroupeMarges, nomsEdits[i]).With([](QLineEdit* e) { e->setInputMask("9,99"); }).Bounds(x + 52, y, 36, 20);
        // The loop index is cast to Cote and later serves as an index into EditsMarges, so the two
        // name arrays must keep the order top, bottom, left, right.
        const Cote cote = static_cast<Cote>(i);
        // editingFinished comes when the user leaves the field or presses Enter, not on setText.
        // VerifierCote can therefore rewrite the edit without calling SortieMarge again.
        connect(EditsMarges[i], &QLineEdit::editingFinished, this, [this, cote] { SortieMarge(cote); });
    }

    GroupeEntetePied = Child<QGroupBox>(OngletMiseEnPage, "GroupeEntetePied");
    LabelEntete = Child<QLabel>(GroupeEntetePied, "LabelEntete").Caption("Ent\xEAte :").Bounds(8, 8, 100, 18);
    CheckDate = Child<QCheckBox>(GroupeEntetePied, "CheckDate").Text("Date et heure").Bounds(110, 8, 120, 18);
    CheckNumeroPage = Child<QCheckBox>(GroupeEntetePied, "CheckNumeroPage").Caption("Num\xE9ro de page").Bounds(235, 8, 120, 18);
    CheckEtablissement = Child<QCheckBox>(GroupeEntetePied, "CheckEtablissement").Caption("Nom de l'\xE9tablissement").Bounds(360, 8, 170, 18);
    CheckDate->setChecked(true);
    CheckNumeroPage->setChecked(true);
    LabelTitrePage = Child<QLabel>(GroupeEntetePied, "LabelTitrePage").Text("Titre de page :").Bounds(8, 36, 88, 18);
    CheckTitrePage = Child<QCheckBox>(GroupeEntetePied, "CheckTitrePage").Bounds(96, 36, 18, 18);
    EditTitrePage = Child<QLineEdit>(GroupeEntetePied, "EditTitrePage").Bounds(116, 35, 300, 20);
    LabelPiedPage = Child<QLabel>(GroupeEntetePied, "LabelPiedPage").Text("Pied de page :").Bounds(8, 64, 88, 18);
    CheckPiedPage = Child<QCheckBox>(GroupeEntetePied, "CheckPiedPage").Bounds(96, 64, 18, 18);
    EditPiedPage = Child<QLineEdit>(GroupeEntetePied, "EditPiedPage").Bounds(116, 63, 300, 20);
    // Both edits start disabled, like their unchecked boxes; SetEnteteAffichage and
    // SetPiedAffichage open them.
    for (QLineEdit* e : {EditTitrePage, EditPiedPage}) {
        e->setMaxLength(250);
        e->setEnabled(false);
    }
    GroupeOptionsListes = Child<QGroupBox>(OngletMiseEnPage, "GroupeOptionsListes").Text(" Options de listes ");
    CheckTraitLignes = Child<QCheckBox>(GroupeOptionsListes, "CheckTraitLignes").Caption("Trait de s\xE9paration entre les lignes").Bounds(8, 20, 250, 18);
    CheckTraitColonnes =
        Child<QCheckBox>(GroupeOptionsListes, "CheckTraitColonnes").Caption("Trait de s\xE9paration entre les colonnes").Bounds(260, 20, 250, 18);
    CheckEncadrer = Child<QCheckBox>(GroupeOptionsListes, "CheckEncadrer").Text("Encadrer l'impression").Bounds(260, 2, 200, 18);
    CheckTraitColonnes->hide();
    CheckEncadrer->hide();

    PanneauOptions = Child<QWidget>(OngletOptions, "PanneauOptions");
    PanneauAutresOptions = Child<QWidget>(OngletAutresOptions, "PanneauAutresOptions");

    BarreBoutons = Child<QWidget>(this, "BarreBoutons");
    const auto bouton = [this](const char* nom, const std::string& texte) {
        return Child<QPushButton>(BarreBoutons, nom).Caption(texte).Size(kLargeurBoutonVclQrImprimante, kHauteurBoutonVclQrImprimante).Get();
    };
    BtnApercu = bouton("BtnApercu", "Aper\xE7u");
    BtnImprimer = bouton("BtnImprimer", "Imprimer");
    BtnPdf = bouton("BtnPdf", "Enregistrer en PDF...");
    BtnFermer = bouton("BtnFermer", "Fermer");
    BtnMail = bouton("BtnMail", "Imprimer avec e-mail");
    // The mail button has zero width until SetBoutonMailAffichage(true), and DisposerBoutons
    // leaves it out of the row until then.
    BtnMail->resize(0, kHauteurBoutonVclQrImprimante);

    // Les événements des contrôles : chaque choix passe aussitôt dans le rapport.
    connect(ComboPolice, &QComboBox::currentIndexChanged, this, [this](int) {
        if (etat_ && ComboPolice->currentIndex() >= 0) etat_->Font.SetName(QStringToAnsi(ComboPolice->currentText()));
    });
    connect(ComboTaille, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The size is deduced from the position: with tailleMin_ at 6, entry 2 means 8. The test
        // on i covers the -1 that the combo sends when it is emptied.
        if (etat_ && i >= 0) etat_->Font.SetSize(i + tailleMin_);
    });
    connect(ComboCopies, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) copies_ = i + 1;
    });
    // Each box calls the setter of its property, and the setter checks the box. The loop stops
    // because the setter compares the states first and Qt sends toggled only on a real change.
    connect(CheckNoirEtBlanc, &QCheckBox::toggled, this, [this](bool b) { SetImprimerNoirEtBlanc(b); });
    connect(CheckTraitLignes, &QCheckBox::toggled, this, [this](bool b) { SetImprimerTraitSeparation(b); });
    connect(CheckTraitColonnes, &QCheckBox::toggled, this, [this](bool b) { SetImprimerTraitSeparationColonne(b); });
    connect(CheckEncadrer, &QCheckBox::toggled, this, [this](bool b) { SetEncadreImpression(b); });
    connect(CheckDate, &QCheckBox::toggled, this, [this](bool b) { SetDateAffichage(b); });
    connect(CheckNumeroPage, &QCheckBox::toggled, this, [this](bool b) { SetNumeroPageAffichage(b); });
    connect(CheckEtablissement, &QCheckBox::toggled, this, [this](bool b) { SetEtablissementAffichage(b); });
    connect(CheckTitrePage, &QCheckBox::toggled, this, [this](bool b) { SetEnteteAffichage(b); });
    connect(CheckPiedPage, &QCheckBox::toggled, this, [this](bool b) { SetPiedAffichage(b); });
    // Also runs when SetA_TitrePage fills the edit, so titrePage_ and the report follow the text
    // whether it is typed or set by code.
    connect(EditTitrePage, &QLineEdit::textChanged, this, [this](const QString& t) {
        titrePage_ = QStringToAnsi(t);
        if (etat_) etat_->TitrePage = titrePage_;
    });
    connect(EditPiedPage, &QLineEdit::textChanged, this, [this](const QString& t) {
        piedPage_ = QStringToAnsi(t);
        if (etat_) etat_->TextePied = piedPage_;
    });
    connect(BtnPortrait, &QToolButton::clicked, this, [this] { TravailOrientation(true); });
    connect(BtnPaysage, &QToolButton::clicked, this, [this] { TravailOrientation(false); });
    // clicked is sent for the user's click but not for setChecked. Code that wants the same
    // effects must call ClicRessource itself, as the CocherRessource methods and RemplacerCoche
    // do.
    for (QRadioButton* r : {RadioSelection, RadioExtraction, RadioTout})
        connect(r, &QRadioButton::clicked, this, [this, r] { ClicRessource(r); });
    // The number is the one passed on to OnClickButton for preview, print, close and PDF. Mail and
    // configuration have events of their own.
    connect(BtnApercu, &QPushButton::clicked, this, [this] { Bouton(1); });
    connect(BtnImprimer, &QPushButton::clicked, this, [this] { Bouton(2); });
    connect(BtnFermer, &QPushButton::clicked, this, [this] { Bouton(3); });
    connect(BtnMail, &QPushButton::clicked, this, [this] { Bouton(4); });
    connect(BtnConfiguration, &QPushButton::clicked, this, [this] { Bouton(5); });
    connect(BtnPdf, &QPushButton::clicked, this, [this] { Bouton(kBoutonPdf); });

    HauteurMiseEnPage();
    HauteurRessources();
    Disposer();
}

// Fills the lists, adds the tabs and applies the defaults, in that order: the defaults choose
// entries that must already exist. pret_ is set after them, then the labels are translated and the
// printer is read.
void TQRVCLImprimante::CreerFenetre() {
    // 1. Les polices de l'imprimante, "Arial" quand elle l'a.
    ComboPolice->clear();
    QStringList polices;
    // Adding entries to an empty combo selects the first one and so writes it into the report's
    // font; the search for "Arial" just after corrects it. Sorting does no harm because
    // IndexPolice searches by name.
    for (const std::string& p : VyxPrinter().Fonts()) polices << AnsiToQString(p);
    polices.sort(Qt::CaseInsensitive);
    ComboPolice->addItems(polices);
    ComboPolice->setCurrentIndex(IndexPolice(ComboPolice, "Arial"));
    // 2. Les tailles ; 3. les copies.
    ComboTaille->clear();
    // One entry for each size from tailleMin_ to tailleMax_, without gaps, so that position plus
    // tailleMin_ is the size. The bounds must be set before this call, since the list is not
    // refilled when they change.
    for (int32_t t = tailleMin_; t <= tailleMax_; ++t) ComboTaille->addItem(QString::number(t));
    ChoisirTaille8();
    ComboCopies->clear();
    // Fifty entries, the number n at position n - 1. LireParametresImprimante limits the printer's
    // copies to the same 50.
    for (int i = 1; i <= 50; ++i) ComboCopies->addItem(QString::number(i));
    ComboCopies->setCurrentIndex(0);
    // 4. Les onglets.
    Onglets->clear();
    // clear() removed the tabs without deleting their pages, so a second call of CreerFenetre can
    // add the same four again. Their order fixes the indices 1 to 3 used further down.
    Onglets->addTab(OngletMiseEnPage, "Mise en page");
    Onglets->addTab(OngletContenu, "Contenu");
    Onglets->addTab(OngletOptions, "Options");
    Onglets->addTab(OngletAutresOptions, "Autres Options");
    // The selection list and its handlers are created once and kept by later calls.
    if (!Selection) {
        Selection = vcl::Child<TVyxSelection>(OngletContenu, "Selection");
        // Sans événement posé, le gestionnaire de colonnes de la liste paramétrable ; sans l'un ni
        // l'autre, un passage et les deux boutons sont permis.
        const auto gestionnaire = [this]() -> IGestionnaireColonnes* {
            // Looked up at each event and not once here, so ListeParametrable may be set or
            // replaced after the window is created.
            return ListeParametrable ? ListeParametrable->Gestionnaire : nullptr;
        };
        Selection->OnListeChange = [this, gestionnaire](vcl::TObject*) {
            if (OnVyxSelectionListeChange) OnVyxSelectionListeChange(this, Selection);
            else if (IGestionnaireColonnes* g = gestionnaire()) g->AppliquerColonnes();
        };
        Selection->OnClicDown = [this, gestionnaire](vcl::TObject*, uint32_t inf, uint32_t sup) {
            if (OnVyxSelectionClickBoutonBas) OnVyxSelectionClickBoutonBas(this, Selection, inf, sup);
            else if (IGestionnaireColonnes* g = gestionnaire()) g->DescendreColonne(inf, sup);
        };
        Selection->OnClicUp = [this, gestionnaire](vcl::TObject*, uint32_t inf, uint32_t sup) {
            if (OnVyxSelectionClickBoutonHaut) OnVyxSelectionClickBoutonHaut(this, Selection, inf, sup);
            else if (IGestionnaireColonnes* g = gestionnaire()) g->MonterColonne(inf, sup);
        };
        Selection->SurRequetePassage = [this, gestionnaire](vcl::TObject*, uint32_t element) {
            // The panel's own event decides alone when it is set; otherwise the column manager is
            // asked, and with neither the element may pass.
            if (OnVyxSelectionSurRequetePassage) return OnVyxSelectionSurRequetePassage(this, Selection, element);
            IGestionnaireColonnes* g = gestionnaire();
            return !g || g->EstColonneDeplacable(element);
        };
        Selection->SurAutoriserBoutonBas = [this](vcl::TObject*) {
            return !OnVyxSelectionSurAutoriserBoutonBas || OnVyxSelectionSurAutoriserBoutonBas(this, Selection);
        };
        Selection->SurAutoriserBoutonHaut = [this](vcl::TObject*) {
            return !OnVyxSelectionSurAutoriserBoutonHaut || OnVyxSelectionSurAutoriserBoutonHaut(this, Selection);
        };
    }
    // Applies visibilities that may have been asked for before the tabs existed. The page layout
    // tab, index 0, has no such switch.
    Onglets->setTabVisible(1, ongletsVisibles_[0]);
    Onglets->setTabVisible(2, ongletsVisibles_[1]);
    Onglets->setTabVisible(3, ongletsVisibles_[2]);
    // 5. Les défauts.
    if (OnOnRecupererNoImpression) {
        uint32_t numero = 0;
        OnOnRecupererNoImpression(this, numero);
        // When the application provides the print number, it is also told that the defaults were
        // applied, so it can put its own values. In that mode ChargerProprietes applies the
        // defaults and SauverProprietes does nothing.
        InitialiserParametres(true);
    } else {
        InitialiserParametres(false);
    }
    // 6. Le contenu de la sélection.
    if (OnDefinirContenuListe) OnDefinirContenuListe(this, Selection);
    // 7. Prêt, libellés traduits.
    pret_ = true;
    // Comes after the tabs are added, because their titles are found by page, and after the
    // defaults.
    TraduireLibelles();
    // 8. L'imprimante, sans ses copies ni son orientation.
    if (etat_) {
        // False keeps the copies and orientation just set by the defaults and reads the printer
        // name, the paper and the minimum margins.
        LireParametresImprimante(false);
        MettreAJourZoneListe();
    }
    Disposer();
}

// ---- Disposition -------------------------------------------------------------------------------

void TQRVCLImprimante::resizeEvent(QResizeEvent* e) {
    TVyxPanel::resizeEvent(e);
    Disposer();
}

// The three groups share one row: it takes 80 pixels as soon as one of them is wanted and none
// otherwise, and Disposer moves what is below.
void TQRVCLImprimante::HauteurMiseEnPage() {
    GroupePolice->setVisible(police_);
    GroupeOrientation->setVisible(miseEnPage_);
    GroupeMarges->setVisible(marges_);
    ZoneMiseEnPage->setFixedHeight(police_ || miseEnPage_ || marges_ ? 80 : 0);
    Disposer();
}

void TQRVCLImprimante::HauteurRessources() {
    int h = 0;
    // Gives 40 pixels, or 60 with the detail line; stacking the buttons doubles this to 80 or 120.
    // In mode 1 or when the group is not wanted the height is 0, which hides it and makes Disposer
    // skip it.
    if (ressourcesAffichage_ && mode_ != 1) h = detailRessources_ ? 60 : 40;
    if (ressourcesEmpilees_[0] > 0) h *= 2;
    GroupeRessources->setVisible(h > 0);
    GroupeRessources->setFixedHeight(h);
    LabelDetail->setVisible(detailRessources_);
    LabelTexteDetail->setVisible(detailRessources_);
    Disposer();
}

// Places everything from top to bottom, y being the first free pixel. With the banner, no mode 1
// and a resource group of 40: banner at 5, printer zone at 30, group at 110, tabs at 155. It may
// be called again at any time, as it recomputes from the current sizes and flags.
void TQRVCLImprimante::Disposer() {
    // A resize can arrive before the controls exist; BarreBoutons is the last container Construire
    // creates.
    if (!BarreBoutons) return;
    const int l = 5, w = std::max(0, width() - 10);
    int y = 5;
    // The "cache" property is written by SetBandeauTitreAffichage. While it has not been written
    // it reads as false, and the banner counts as shown.
    const bool bandeau = BandeauTitre->isVisibleTo(this) || !BandeauTitre->property("cache").toBool();
    BandeauTitre->setGeometry(l, y, w, bandeau ? 20 : 0);
    y += bandeau ? 20 : 0;
    if (mode_ != 1) {
        y += 5;
        ZoneImprimante->setGeometry(l, y, w, 75);
        y += 75;
    }
    ZoneImprimante->setVisible(mode_ != 1);
    if (GroupeRessources->height() > 0 && mode_ != 1) {
        y += 5;
        GroupeRessources->setGeometry(l, y, w, GroupeRessources->height());
        y += GroupeRessources->height();
    }
    y += 5;
    // The button bar is attached to the bottom edge and the tabs take the height left between it
    // and the zones above. On a panel that is too low, std::max gives them 0 rather than a
    // negative height.
    const int basBarre = height() - 5, hautBarre = basBarre - kHauteurBoutonVclQrImprimante;
    BarreBoutons->setGeometry(l, hautBarre, w, kHauteurBoutonVclQrImprimante);
    Onglets->setGeometry(l, y, w, std::max(0, hautBarre - 5 - y));
    // Le contenu de l'onglet de mise en page, de haut en bas.
    const int wo = std::max(0, Onglets->width() - 8);
    int yo = 0;
    ZoneMiseEnPage->setGeometry(0, yo, wo, ZoneMiseEnPage->height());
    int x = 0;
    for (QGroupBox* g : {GroupePolice, GroupeOrientation, GroupeMarges}) {
        // isVisibleTo ignores whether the panel itself is shown, so the layout is right before the
        // first display. A hidden group leaves no gap: with the three shown they stand at 0, 175
        // and 280.
        if (!g->isVisibleTo(ZoneMiseEnPage)) continue;
        g->move(x, 0);
        x += g->width() + 5;
    }
    yo += ZoneMiseEnPage->height() + 4;
    GroupeEntetePied->setGeometry(0, yo, wo, 90);
    yo += 94;
    GroupeOptionsListes->setGeometry(0, yo, wo, optionsListes_ ? 50 : 0);
    GroupeOptionsListes->setVisible(optionsListes_);
    // Selection exists only once CreerFenetre has run, unlike the two option panels.
    if (Selection) Selection->setGeometry(0, 0, wo, std::max(0, Onglets->height() - 30));
    PanneauOptions->setGeometry(0, 0, wo, std::max(0, Onglets->height() - 30));
    PanneauAutresOptions->setGeometry(0, 0, wo, std::max(0, Onglets->height() - 30));
    // Les éditions du titre et du pied : la largeur de la barre moins 130.
    EditTitrePage->resize(std::max(0, BarreBoutons->width() - 130), EditTitrePage->height());
    EditPiedPage->resize(std::max(0, BarreBoutons->width() - 130), EditPiedPage->height());
    BtnConfiguration->move(ZoneImprimante->width() - BtnConfiguration->width() - 5, 25);
    // Four layouts by priority: stacked widths from EmpilerRessources, then places from
    // PlacerRessources, then the automatic ones without or with the detail line. A first width of
    // 0 means that the layout was not requested.
    if (ressourcesEmpilees_[0] > 0) {
        RadioSelection->setGeometry(10, 16, ressourcesEmpilees_[0], 18);
        RadioExtraction->setGeometry(10, 32, ressourcesEmpilees_[1], 18);
        RadioTout->setGeometry(10, 48, ressourcesEmpilees_[2], 18);
    } else if (placeRessources_[0] > 0) {
        RadioSelection->setGeometry(10, 16, placeRessources_[0], 18);
        RadioExtraction->setGeometry(placeRessources_[1], 16, placeRessources_[2], 18);
        RadioTout->setGeometry(GroupeRessources->width() - 80 - 20, 16, 80, 18);
        LabelDetail->setGeometry(10, 38, 50, 16);
        LabelTexteDetail->setGeometry(62, 38, std::max(0, GroupeRessources->width() - 70), 16);
    } else if (!detailRessources_) {
        const int gw = GroupeRessources->width();
        RadioSelection->setGeometry(10, 16, 120, 18);
        // Centres the middle button and puts the last one against the right edge: for a group 484
        // pixels wide, x = 172 and x = 384.
        RadioExtraction->setGeometry((gw - 120 - 20) / 2, 16, 120, 18);
        RadioTout->setGeometry(gw - 80 - 20, 16, 80, 18);
    } else {
        RadioSelection->setGeometry(10, 16, 120, 18);
        RadioExtraction->setGeometry(140, 16, 120, 18);
        RadioTout->setGeometry(270, 16, 80, 18);
        LabelDetail->setGeometry(10, 38, 50, 16);
        LabelTexteDetail->setGeometry(62, 38, std::max(0, GroupeRessources->width() - 70), 16);
    }
    // The left edge given to PlacerRessourceTout replaces the one computed above, except when the
    // buttons are stacked.
    if (gaucheTout_ > 0 && ressourcesEmpilees_[0] == 0) RadioTout->move(gaucheTout_, RadioTout->y());
    // Runs after the zones are placed, since the header's spacing depends on the width just given
    // to GroupeEntetePied, and overrides several positions and widths set above.
    DisposerTextes();
    DisposerBoutons();
}

namespace {
// La largeur qu'un texte d'une ligne demande dans son contrôle.
int LargeurTexte(QWidget* w, const QString& texte) { return QFontMetrics(w->font()).horizontalAdvance(QString(texte).remove('&')); }
// The size hint counts the box's mark and its spacing as well as the text, which LargeurTexte does
// not.
int LargeurCase(QAbstractButton* b) { return b->sizeHint().width(); }
} // namespace

// Les libellés prennent la largeur de leur texte traduit et les contrôles qui les suivent se
// placent derrière : la fiche la plus étroite (494 pixels) montre chaque texte entier.
void TQRVCLImprimante::DisposerTextes() {
    // Keeps at least the 110 pixels of the built layout, so a short translation does not move the
    // combo, while a long one pushes it to the right.
    LabelCopies->resize(std::max(110, LargeurTexte(LabelCopies, LabelCopies->text())), LabelCopies->height());
    ComboCopies->move(LabelCopies->x() + LabelCopies->width() + 2, ComboCopies->y());
    // les marges en deux colonnes (haut et bas, gauche et droite), chacune à son plus long libellé
    int x = 8;
    // Column 0 holds i = 0 and 1, column 1 holds i = 2 and 3. The first inner loop finds the wider
    // label, the second places both rows with it so that their edits line up; x then moves past
    // the column.
    for (int colonne = 0; colonne < 2; ++colonne) {
        int libelle = 0;
        for (int i = 2 * colonne; i < 2 * colonne + 2; ++i)
            libelle = std::max(libelle, LargeurTexte(LabelsMarges[size_t(i)], LabelsMarges[size_t(i)]->text()) + 2);
        for (int i = 2 * colonne; i < 2 * colonne + 2; ++i) {
            const int y = 20 + (i % 2) * 28;
            LabelsMarges[size_t(i)]->setGeometry(x, y + 2, libelle, 18);
            EditsMarges[size_t(i)]->move(x + libelle, y);
        }
        x += libelle + EditsMarges[0]->width() + 6;
    }
    // The group grows with its labels but does not go under 196. It is the last of its row, so
    // growing pushes no other group.
    GroupeMarges->resize(std::max(196, x + 2), GroupeMarges->height());
    // l'entête : ses trois cases derrière son libellé, chacune à la largeur de son texte
    LabelEntete->resize(LargeurTexte(LabelEntete, LabelEntete->text()) + 4, LabelEntete->height());
    // The boxes begin after the header label. The space left once their widths are taken is split
    // between the two gaps, from 2 to 10 pixels: 30 pixels left would give 15, brought down to 10.
    const int debut = LabelEntete->x() + LabelEntete->width() + 4;
    int cases = 0;
    for (QCheckBox* c : {CheckDate, CheckNumeroPage, CheckEtablissement}) cases += LargeurCase(c);
    // 10 pixels entre les cases quand la ligne les tient, moins sinon
    const int ecart = std::clamp((GroupeEntetePied->width() - 8 - debut - cases) / 2, 2, 10);
    x = debut;
    for (QCheckBox* c : {CheckDate, CheckNumeroPage, CheckEtablissement}) {
        c->setGeometry(x, c->y(), LargeurCase(c), c->height());
        x += c->width() + ecart;
    }
    // le titre et le pied : la case et l'édition derrière le plus long des deux libellés
    const int titres = std::max({88, LargeurTexte(LabelTitrePage, LabelTitrePage->text()) + 4, LargeurTexte(LabelPiedPage, LabelPiedPage->text()) + 4});
    for (auto [l, c, e] : {std::tuple{LabelTitrePage, CheckTitrePage, EditTitrePage}, std::tuple{LabelPiedPage, CheckPiedPage, EditPiedPage}}) {
        l->resize(titres, l->height());
        c->move(l->x() + titres, c->y());
        e->move(c->x() + c->width() + 2, e->y());
    }
}

// The order of the vector is the order from the right edge: mail when shown, print, PDF, preview,
// close.
void TQRVCLImprimante::DisposerBoutons() {
    std::vector<QPushButton*> boutons;
    if (boutonMail_) boutons.push_back(BtnMail);
    for (QPushButton* b : {BtnImprimer, BtnPdf, BtnApercu, BtnFermer}) boutons.push_back(b);
    const int n = int(boutons.size());
    int ecart = 10;
    // 130 pixels chacun quand la barre les tient ; sinon chacun la place de son texte et une part égale
    // du reste, l'écart réduit à 4 pixels, pour qu'aucun ne sorte de la barre
    std::vector<int> largeurs(size_t(n), kLargeurBoutonVclQrImprimante);
    // Four buttons need 4 × 130 + 3 × 10 = 550 pixels, five need 690. Below that the compact
    // widths are used.
    if (n * kLargeurBoutonVclQrImprimante + (n - 1) * ecart > BarreBoutons->width()) {
        ecart = 4;
        int besoin = 0;
        // Adds up the needed widths while storing each one: the text plus 12 pixels of edge.
        for (int i = 0; i < n; ++i) besoin += largeurs[size_t(i)] = LargeurTexte(boutons[size_t(i)], boutons[size_t(i)]->text()) + 12;
        // For a bar of 484 pixels, four buttons and a need of 400, 484 - 400 - 12 leaves 72, so 18
        // more for each. The limit of 130 then keeps a button from growing beyond its normal
        // width.
        const int reste = std::max(0, BarreBoutons->width() - besoin - (n - 1) * ecart);
        for (int& l : largeurs) l = std::min(kLargeurBoutonVclQrImprimante, l + reste / n);
    }
    int x = BarreBoutons->width();
    for (int i = 0; i < n; ++i) {
        QPushButton* b = boutons[size_t(i)];
        b->resize(largeurs[size_t(i)], kHauteurBoutonVclQrImprimante);
        x -= b->width();
        b->move(x, 0);
        x -= ecart;
    }
}

// ---- Propriétés --------------------------------------------------------------------------------

void TQRVCLImprimante::SetA_Titre(const std::string& t) { BandeauTitre->setText(AnsiToQString(t)); }
// When the text changes, setText runs the textChanged slot, which already updates titrePage_ and
// the report. The last line still matters when the edit held this text already, for then no signal
// is sent.
void TQRVCLImprimante::SetA_TitrePage(const std::string& t) {
    titrePage_ = t;
    EditTitrePage->setText(AnsiToQString(t));
    if (etat_) etat_->TitrePage = t;
}
// The panel keeps no copy of this text: without a report it is not remembered. The same holds for
// SetA_NomEtablissement.
void TQRVCLImprimante::SetA_TitrePrecisPage(const std::string& t) {
    if (etat_) etat_->SousTitre = t;
}
void TQRVCLImprimante::SetA_PiedPage(const std::string& t) {
    piedPage_ = t;
    EditPiedPage->setText(AnsiToQString(t));
    if (etat_) etat_->TextePied = t;
}
void TQRVCLImprimante::SetA_NomEtablissement(const std::string& t) {
    if (etat_) etat_->NomEtablissement = t;
}
// The report stores the opposite, colour. This setter serves both the code and the box's signal,
// and the report is written even when the box was already in the right state, as
// InitialiserParametres needs.
void TQRVCLImprimante::SetImprimerNoirEtBlanc(bool b) {
    noirEtBlanc_ = b;
    if (CheckNoirEtBlanc->isChecked() != b) CheckNoirEtBlanc->setChecked(b);
    if (etat_) etat_->Couleur = !b;
}
void TQRVCLImprimante::SetImprimerTraitSeparation(bool b) {
    if (CheckTraitLignes->isChecked() != b) CheckTraitLignes->setChecked(b);
    if (etat_) etat_->ImprimerTraitSeparation = b;
}
void TQRVCLImprimante::SetImprimerTraitSeparationColonne(bool b) {
    if (CheckTraitColonnes->isChecked() != b) CheckTraitColonnes->setChecked(b);
    if (etat_) etat_->ImprimerTraitSeparationColonne = b;
}
void TQRVCLImprimante::SetEncadreImpression(bool b) {
    if (CheckEncadrer->isChecked() != b) CheckEncadrer->setChecked(b);
    if (etat_) etat_->EncadreImpression = b;
}
void TQRVCLImprimante::SetDateAffichage(bool b) {
    if (CheckDate->isChecked() != b) CheckDate->setChecked(b);
    if (etat_) etat_->ImprimeDate = b;
}
void TQRVCLImprimante::SetNumeroPageAffichage(bool b) {
    if (CheckNumeroPage->isChecked() != b) CheckNumeroPage->setChecked(b);
    if (etat_) etat_->ImprimeNumeroPage = b;
}
void TQRVCLImprimante::SetEtablissementAffichage(bool b) {
    if (CheckEtablissement->isChecked() != b) CheckEtablissement->setChecked(b);
    if (etat_) etat_->ImprimeEtablissement = b;
}
// The edit can be typed in only while its box is checked; its text is kept when the box is
// cleared. SetPiedAffichage does the same for the footer.
void TQRVCLImprimante::SetEnteteAffichage(bool b) {
    if (CheckTitrePage->isChecked() != b) CheckTitrePage->setChecked(b);
    EditTitrePage->setEnabled(b);
    if (etat_) etat_->ImprimeEnteteDePage = b;
}
void TQRVCLImprimante::SetPiedAffichage(bool b) {
    if (CheckPiedPage->isChecked() != b) CheckPiedPage->setChecked(b);
    EditPiedPage->setEnabled(b);
    if (etat_) etat_->ImprimePiedDePage = b;
}
// Changes the orientation without checking the margins and without calling the portrait or
// landscape events. TravailOrientation is the full version, used for the user's click; this one
// follows the printer's settings.
void TQRVCLImprimante::SetSelectionPortrait(bool b) {
    portrait_ = b;
    (b ? BtnPortrait : BtnPaysage)->setChecked(true);
    if (etat_) {
        etat_->PageOrientation = b ? report::Orientation::Portrait : report::Orientation::Landscape;
        MettreAJourZoneListe();
    }
}
void TQRVCLImprimante::SetMiseEnPageAffichage(bool b) {
    miseEnPage_ = b;
    HauteurMiseEnPage();
}
void TQRVCLImprimante::SetMargesAffichage(bool b) {
    marges_ = b;
    HauteurMiseEnPage();
}
void TQRVCLImprimante::SetPoliceAffichage(bool b) {
    police_ = b;
    HauteurMiseEnPage();
}
void TQRVCLImprimante::SetOptionsDeListeAffichage(bool b) {
    optionsListes_ = b;
    Disposer();
}
void TQRVCLImprimante::SetRessourcesAffichage(bool b) {
    ressourcesAffichage_ = b;
    HauteurRessources();
}
void TQRVCLImprimante::SetB_DetailRessources(bool b) {
    detailRessources_ = b;
    HauteurRessources();
    AfficherDetail();
}
// False changes the flag but does not uncheck the button: an exclusive button is released by
// checking another. The flag matters again in InitialiserParametres, which checks the buttons from
// ressources_.
void TQRVCLImprimante::SetRessourceSelection(bool b) {
    ressources_[0] = b;
    if (b) RadioSelection->setChecked(true);
}
void TQRVCLImprimante::SetRessourceExtraction(bool b) {
    ressources_[1] = b;
    if (b) RadioExtraction->setChecked(true);
}
void TQRVCLImprimante::SetRessourceTout(bool b) {
    ressources_[2] = b;
    if (b) RadioTout->setChecked(true);
}
// Before CreerFenetre the page has no tab and indexOf gives -1; the wish stays in ongletsVisibles_
// and is applied there. The two option tabs work alike.
void TQRVCLImprimante::SetContenu_Affichage(bool b) {
    ongletsVisibles_[0] = b;
    if (Onglets->indexOf(OngletContenu) >= 0) Onglets->setTabVisible(Onglets->indexOf(OngletContenu), b);
}
void TQRVCLImprimante::SetOptions_Affichage(bool b) {
    ongletsVisibles_[1] = b;
    if (Onglets->indexOf(OngletOptions) >= 0) Onglets->setTabVisible(Onglets->indexOf(OngletOptions), b);
}
void TQRVCLImprimante::SetOptions2_Affichage(bool b) {
    ongletsVisibles_[2] = b;
    if (Onglets->indexOf(OngletAutresOptions) >= 0) Onglets->setTabVisible(Onglets->indexOf(OngletAutresOptions), b);
}
// Values outside 1 to 39 are ignored, and the minimum does not pass the maximum: with a maximum of
// 20, asking for 25 gives 20. SetTailleFontMax mirrors this, so the range keeps at least one size.
void TQRVCLImprimante::SetTailleFontMin(int32_t n) {
    if (n < 1 || n > 39) return;
    tailleMin_ = std::min(n, tailleMax_);
}
void TQRVCLImprimante::SetTailleFontMax(int32_t n) {
    if (n < 1 || n > 39) return;
    tailleMax_ = std::max(n, tailleMin_);
}
void TQRVCLImprimante::SetBandeauTitreAffichage(bool b) {
    // The wish is kept in a property because Disposer must know it even while the panel itself is
    // not displayed.
    BandeauTitre->setProperty("cache", !b);
    BandeauTitre->setVisible(b);
    Disposer();
}
void TQRVCLImprimante::SetBoutonMailAffichage(bool b) {
    boutonMail_ = b;
    BtnMail->resize(b ? kLargeurBoutonVclQrImprimante : 0, kHauteurBoutonVclQrImprimante);
    DisposerBoutons();
}

// ---- Opérations --------------------------------------------------------------------------------

void TQRVCLImprimante::AjouterControleOptions(QWidget* controle) {
    controle->setParent(PanneauOptions);
    // setParent hides the widget, so it has to be shown again explicitly.
    controle->show();
}
void TQRVCLImprimante::AjouterControleMiseEnPage(QWidget* controle) {
    controle->setParent(OngletMiseEnPage);
    // The place is computed once, under the list options as they stand at this moment. Later
    // layouts do not move the control, so SetOptionsDeListeAffichage should come first.
    controle->move(0, GroupeOptionsListes->geometry().bottom() + 4);
    controle->show();
}
// Needs the tab to exist, so it takes effect after CreerFenetre; a later TraduireLibelles that
// finds translations replaces the text.
void TQRVCLImprimante::DefinirLibelleOptions(const std::string& texte) {
    Onglets->setTabText(Onglets->indexOf(OngletOptions), AnsiToQString(texte));
}
// Also replaces the base text, so a count added later by DefinirNombre goes behind the new label.
// A count shown now disappears until that call.
void TQRVCLImprimante::DefinirLibelleSelection(const std::string& texte) {
    libellesRessources_[0] = texte;
    RadioSelection->setText(AnsiToQString(texte));
}
void TQRVCLImprimante::DefinirLibelleExtraction(const std::string& texte) {
    libellesRessources_[1] = texte;
    RadioExtraction->setText(AnsiToQString(texte));
}
void TQRVCLImprimante::PlacerRessources(int largeurSelection, int gaucheExtraction, int largeurExtraction) {
    placeRessources_ = {largeurSelection, gaucheExtraction, largeurExtraction};
    Disposer();
}
void TQRVCLImprimante::PlacerRessourceTout(int gauche) {
    gaucheTout_ = gauche;
    Disposer();
}
// Goes through HauteurRessources because stacking doubles the height of the group; that method
// then calls Disposer.
void TQRVCLImprimante::EmpilerRessources(int largeurSelection, int largeurExtraction, int largeurTout) {
    ressourcesEmpilees_ = {largeurSelection, largeurExtraction, largeurTout};
    HauteurRessources();
}
void TQRVCLImprimante::DefinirLibelleTout(const std::string& texte) {
    libellesRessources_[2] = texte;
    RadioTout->setText(AnsiToQString(texte));
}
QRadioButton* TQRVCLImprimante::Radio(int i) const {
    return i == 0 ? RadioSelection : i == 1 ? RadioExtraction : RadioTout;
}
void TQRVCLImprimante::AfficherRessourceSelection(bool v) { RadioSelection->setVisible(v); }
void TQRVCLImprimante::AfficherRessourceExtraction(bool v) { RadioExtraction->setVisible(v); }
void TQRVCLImprimante::AfficherRessourceTout(bool v) { RadioTout->setVisible(v); }
void TQRVCLImprimante::ActiverRessourceSelection(bool a) { RadioSelection->setEnabled(a); }
void TQRVCLImprimante::ActiverRessourceExtraction(bool a) { RadioExtraction->setEnabled(a); }
void TQRVCLImprimante::ActiverRessourceTout(bool a) { RadioTout->setEnabled(a); }
// setChecked does not send clicked, so the handler is called by hand: flags, detail text and the
// application's event follow as for a user's click. CocherRessourceExtraction and
// CocherRessourceTout do the same.
void TQRVCLImprimante::CocherRessourceSelection(bool c) {
    RadioSelection->setChecked(c);
    ClicRessource(RadioSelection);
}
void TQRVCLImprimante::CocherRessourceExtraction(bool c) {
    RadioExtraction->setChecked(c);
    ClicRessource(RadioExtraction);
}
void TQRVCLImprimante::CocherRessourceTout(bool c) {
    RadioTout->setChecked(c);
    ClicRessource(RadioTout);
}
bool TQRVCLImprimante::EstActiveRessourceSelection() const { return RadioSelection->isEnabled(); }
bool TQRVCLImprimante::EstCocheeRessourceSelection() const { return RadioSelection->isChecked(); }
bool TQRVCLImprimante::EstActiveRessourceTout() const { return RadioTout->isEnabled(); }
bool TQRVCLImprimante::EstCocheeRessourceTout() const { return RadioTout->isChecked(); }

// Reads the three buttons again rather than only the one received, since checking one released
// another. The event comes last, so its handler finds the flags and the detail text up to date.
void TQRVCLImprimante::ClicRessource(QRadioButton* radio) {
    ressources_ = {RadioSelection->isChecked(), RadioExtraction->isChecked(), RadioTout->isChecked()};
    AfficherDetail();
    if (radio == RadioSelection && OnChkSelectionClick) OnChkSelectionClick(this);
    if (radio == RadioExtraction && OnChkExtractionClick) OnChkExtractionClick(this);
    if (radio == RadioTout && OnChkToutClick) OnChkToutClick(this);
}

// Shows the detail of the checked button; if none is checked the previous text remains.
void TQRVCLImprimante::AfficherDetail() {
    for (int i = 0; i < 3; ++i)
        if (Radio(i)->isChecked()) LabelTexteDetail->setText(AnsiToQString(detailsRessources_[static_cast<size_t>(i)]));
}

// Une case décochée d'office passe à la première remplaçante active et visible, sinon à la seconde.
void TQRVCLImprimante::RemplacerCoche(QRadioButton* coche, QRadioButton* premier, QRadioButton* second) {
    // A resource that was not checked can lose its elements without changing the user's choice.
    if (!coche->isChecked()) return;
    // isVisibleTo is asked relative to the group, so the answer does not depend on the panel being
    // displayed. The second choice is taken without a test.
    QRadioButton* remplacante = premier->isEnabled() && premier->isVisibleTo(GroupeRessources) ? premier : second;
    remplacante->setChecked(true);
    ClicRessource(remplacante);
}

void TQRVCLImprimante::DefinirNombre(int i, int32_t nombre, bool afficherNombre) {
    nombres_[static_cast<size_t>(i)] = nombre;
    if (afficherNombre) {
        // Le libellé est refait depuis son texte de base : un second appel ne double pas le nombre.
        Radio(i)->setText(AnsiToQString(libellesRessources_[static_cast<size_t>(i)] + " (" + std::to_string(nombre) + ")"));
        AfficherDetail();
    }
}

// With 0 the button is disabled and, if it was checked, the check passes to Extraction or else to
// Tout, with the event of the one chosen. With 12 and the display on, the label becomes its base
// text followed by " (12)".
void TQRVCLImprimante::DefinirNombreSelection(int32_t nombre, bool afficherNombre) {
    RadioSelection->setEnabled(nombre > 0);
    if (nombre <= 0) RemplacerCoche(RadioSelection, RadioExtraction, RadioTout);
    DefinirNombre(0, nombre, afficherNombre);
}

void TQRVCLImprimante::DefinirNombreExtraction(int32_t nombre, bool afficherNombre) {
    RadioExtraction->setEnabled(nombre > 0);
    if (nombre <= 0) RemplacerCoche(RadioExtraction, RadioTout, RadioSelection);
    // Makes sure that one of the three is checked when the method ends; Selection is the fallback.
    if (!RadioSelection->isChecked() && !RadioExtraction->isChecked() && !RadioTout->isChecked())
        CocherRessourceSelection(true);
    DefinirNombre(1, nombre, afficherNombre);
}

void TQRVCLImprimante::DefinirNombreTout(int32_t nombre, bool afficherNombre) {
    RadioTout->setEnabled(nombre > 0);
    if (nombre <= 0) CocherRessourceTout(true);
    DefinirNombre(2, nombre, afficherNombre);
}

void TQRVCLImprimante::ActiverCaseEntete(bool actif) { CheckTitrePage->setEnabled(actif); }
void TQRVCLImprimante::ActiverChoixPolice(bool actif) { ComboPolice->setEnabled(actif); }
void TQRVCLImprimante::ActiverSaisieMarges(bool actif) {
    for (QLineEdit* e : EditsMarges) e->setEnabled(actif);
}

// The combo holds 1 to 50, so n = 3 selects position 2, and its slot writes copies_ again with the
// same 3.
void TQRVCLImprimante::DefinirNombreCopies(int32_t n) {
    copies_ = n;
    ComboCopies->setCurrentIndex(n - 1);
}

// Mode 1 hides the printer zone and the resource group, and the tabs take their place.
void TQRVCLImprimante::DefinirModeImpression(uint8_t mode) {
    mode_ = mode;
    if (etat_) etat_->ModeImpression = mode;
    HauteurRessources();
    Disposer();
}

void TQRVCLImprimante::TraduireLibelles() {
    std::string essai;
    // A single key is tried first: if it has no text, the labels written in Construire all stay
    // and nothing is half translated.
    TraduireCle("VclQrImprimanteConfiguration", 0, essai);
    if (essai.empty()) return;
    const auto t = [](const char* cle) { return AnsiToQString(TraduireCle(cle)); };
    Onglets->setTabText(Onglets->indexOf(OngletMiseEnPage), t("VclQrImprimanteMiseenpage"));
    Onglets->setTabText(Onglets->indexOf(OngletContenu), t("VclQrImprimanteContenu"));
    Onglets->setTabText(Onglets->indexOf(OngletOptions), t("VclQrImprimanteOptions"));
    Onglets->setTabText(Onglets->indexOf(OngletAutresOptions), t("VclQrImprimanteAutresOptions"));
    LabelImprimante->setText(t("VclQrImprimanteImprimante") + " ");
    // The printer's name is not a label, so it is replaced only when there is no printer to name.
    if (VyxPrinter().Printers().empty()) LabelNomImprimante->setText(t("VclQrImprimanteAucune"));
    LabelFormat->setText(t("VclQrImprimanteFormat") + " :");
    LabelCopies->setText(t("VclQrImprimanteNombreDeCopies"));
    CheckNoirEtBlanc->setText(t("VclQrImprimanteImpressionNoirEtBlanc"));
    BtnConfiguration->setText(t("VclQrImprimanteConfiguration"));
    GroupeRessources->setTitle(" " + t("VclQrImprimanteRessourceAImprimer") + " ");
    // The base texts are translated before the buttons are relabelled from them. Counts shown
    // earlier are lost, so DefinirNombre must be called again to show them.
    libellesRessources_ = {TraduireCle("VclQrImprimanteSelection"), TraduireCle("VclQrImprimanteExtraction"),
                           TraduireCle("VclQrImprimanteTout")};
    for (int i = 0; i < 3; ++i) Radio(i)->setText(AnsiToQString(libellesRessources_[static_cast<size_t>(i)]));
    GroupePolice->setTitle(" " + t("VclQrImprimantePolice") + " ");
    LabelTaille->setText(t("VclQrImprimanteTailleStandard"));
    GroupeOrientation->setTitle(" " + t("VclQrImprimanteOrientation") + " ");
    BtnPortrait->setText(t("VclQrImprimantePortrait"));
    BtnPaysage->setText(t("VclQrImprimantePaysage"));
    GroupeMarges->setTitle(" " + t("VclQrImprimanteMargescm") + " ");
    const char* cotes[4] = {"VclQrImprimanteHaut", "VclQrImprimanteBas", "VclQrImprimanteGauche", "VclQrImprimanteDroite"};
    for (int i = 0; i < 4; ++i) LabelsMarges[static_cast<size_t>(i)]->setText(t(cotes[i]));
    GroupeEntetePied->setTitle(QString());
    LabelEntete->setText(t("VclQrImprimanteLabelEntete") + " :");
    LabelTitrePage->setText(t("VclQrImprimanteTitreDepage") + " :");
    LabelPiedPage->setText(t("VclQrImprimantePiedDepage") + " :");
    CheckDate->setText(t("VclQrImprimanteDateEtHeure"));
    CheckNumeroPage->setText(t("VclQrImprimanteNumeroPage"));
    CheckEtablissement->setText(t("VclQrImprimanteNomEtablissement"));
    GroupeOptionsListes->setTitle(" " + t("VclQrImprimanteOptionDeListes") + " ");
    CheckTraitLignes->setText(t("VclQrImprimanteTraitDeSeparationEntreLesLignes"));
    CheckEncadrer->setText(t("VclQrImprimanteEncadrerImpression"));
    BtnMail->setText(t("VclQrImprimanteMailer"));
    BtnApercu->setText(t("VclQrImprimanteApercu"));
    BtnImprimer->setText(t("VclQrImprimanteImprimer"));
    BtnPdf->setText(t("VclQrImprimanteEnregistrerPdf"));
    BtnFermer->setText(t("VclQrImprimanteFermer"));
    LabelDetail->setText(t("VclQrImprimanteDetail"));
    // Translated texts have other widths, and the labels, boxes and buttons are placed according
    // to them.
    Disposer();
}

// ---- Boutons -----------------------------------------------------------------------------------

void TQRVCLImprimante::Bouton(int numero) {
    // A button pressed while a handler is still running, for instance one that opens its own event
    // loop, is ignored here; the guard on the next line lowers the flag.
    if (!pret_) return;
    GardePret garde(pret_);
    switch (numero) {
    case 1:
    case 2:
        // The report's title is emptied before the event, so a handler that wants one sets it at
        // each print. The mail and PDF cases do the same.
        if (etat_) etat_->ReportTitle.clear();
        if (OnClickButton) OnClickButton(this, static_cast<uint32_t>(numero));
        break;
    case 3:
        if (OnClickButton) OnClickButton(this, 3);
        break;
    case 4:
        if (etat_) etat_->ReportTitle.clear();
        if (MailOnClickButton) MailOnClickButton(this);
        break;
    case kBoutonPdf: {
        if (!etat_) break;
        etat_->ReportTitle.clear();
        // l'impression suit son chemin du papier ; le rapport écrit le fichier à la place de l'imprimante
        struct FinPdf {
            // The destructor clears VersPdf when the case is left, by break or by an exception, so
            // the next print goes to the printer again. It holds the report by reference, so the
            // report must outlive the handler's call.
            TQRVCLReport& r;
            ~FinPdf() { r.VersPdf = false; }
        } fin{*etat_};
        etat_->VersPdf = true;
        if (OnClickButton) OnClickButton(this, kBoutonPdf);
        break;
    }
    case 5: {
        if (!etat_) break;
        // The report is marked as measuring while the configuration runs, and the flag is cleared
        // on both ways out: after a normal return and before an exception is passed on.
        etat_->EnMesure = true;
        try {
            ImprimantePanneau.Configurer();
        } catch (...) {
            etat_->EnMesure = false;
            throw;
        }
        etat_->EnMesure = false;
        const auto& noms = VyxPrinter().Printers();
        // An empty list gives -1, and the index is compared with the size before use, so the label
        // shows "Aucune" rather than reading outside the list.
        const int32_t i = noms.empty() ? -1 : VyxPrinter().PrinterIndex();
        LabelNomImprimante->setText(i >= 0 && static_cast<size_t>(i) < noms.size() ? AnsiToQString(noms[static_cast<size_t>(i)])
                                                                                   : QString("Aucune"));
        // True: after the configuration, the copies and orientation chosen there replace those of
        // the panel. The paper and minimum margins are renewed in the same call.
        LireParametresImprimante(true);
        // The minimums may have changed with the printer or the paper, so the four edits are
        // checked again. This also calls their exit events, as if the user had left each field.
        for (Cote c : {Haut, Bas, Gauche, Droite}) SortieMarge(c);
        if (ConfigurationOnClickButton) ConfigurationOnClickButton(this);
        break;
    }
    default: break;
    }
}

// ---- Imprimante, marges, défauts, options --------------------------------------------------------

void TQRVCLImprimante::DonnerNomFormatPapier(int32_t code, std::string& nom) {
    // The codes start at 1 and the table at 0: code 9 reads entry 8, "A4". A code outside 1 to 68,
    // such as 0, gives the translated text for an unknown format.
    nom = code >= 1 && code <= 68 ? kPapiers[code - 1] : TraduireCle("VclQrImprimanteFormatInconnu");
}

// Returns the code unchanged when it is in the table and 0 otherwise; LireParametresImprimante
// uses it as a test.
int32_t TQRVCLImprimante::ConvertirFormatPapier(int32_t code) { return code >= 1 && code <= 68 ? code : 0; }

// Copies the printer's state into the panel and the report: name, paper, then copies and
// orientation on request, and the minimum margins last. The order counts, because the minimums
// depend on the orientation the page has just received.
void TQRVCLImprimante::LireParametresImprimante(bool avecCopiesEtOrientation) {
    const TReglagesPilote r = ImprimantePanneau.Reglages();
    const auto& noms = VyxPrinter().Printers();
    if (noms.empty()) {
        LabelNomImprimante->setText("Aucune");
    } else {
        const int32_t i = VyxPrinter().PrinterIndex();
        if (i >= 0 && static_cast<size_t>(i) < noms.size()) LabelNomImprimante->setText(AnsiToQString(noms[static_cast<size_t>(i)]));
    }
    if (avecCopiesEtOrientation && r.Present) {
        // Limited to what the combo can show: 80 copies become 50, and 0 becomes 1.
        copies_ = std::clamp(r.Copies, 1, 50);
        ComboCopies->setCurrentIndex(copies_ - 1);
    }
    std::string papier;
    DonnerNomFormatPapier(r.CodePapier, papier);
    LabelNomFormat->setText(AnsiToQString(papier));
    if (etat_) {
        // An unknown code falls back on 9, which is A4 in kPapiers. A size with a zero side is not
        // applied, and the report keeps the one it had.
        const auto [l, h] = TailleDefautPapier(ConvertirFormatPapier(r.CodePapier) ? r.CodePapier : 9);
        if (l > 0 && h > 0) etat_->SetPaperSize(l / 10.0, h / 10.0);
    }
    if (avecCopiesEtOrientation && r.Present && etat_) SetSelectionPortrait(r.Portrait);
    // Asks the report rather than the settings, since the orientation is not taken from the
    // printer when the parameter is false. Without a report the page counts as portrait.
    const bool portraitPage = !etat_ || etat_->PageOrientation == report::Orientation::Portrait;
    MargesMinimales() = CalculerMargesMinimales(ImprimantePanneau.Metriques(), portraitPage);
}

void TQRVCLImprimante::AppliquerMarge(Cote cote, double mm) {
    if (!etat_) return;
    switch (cote) {
    case Haut: etat_->SetTopMargin(mm); break;
    case Bas: etat_->SetBottomMargin(mm); break;
    case Gauche: etat_->SetLeftMargin(mm); break;
    case Droite: etat_->SetRightMargin(mm); break;
    }
}

// Un côté : le texte lu en dixièmes (0 s'il n'est pas un nombre) ; sous le minimum de sa case, le
// texte, l'édition et la page prennent le minimum. garderTexte : le texte du côté prend celui donné.
void TQRVCLImprimante::VerifierCote(Cote cote, bool portrait, const std::string& texte, bool garderTexte) {
    // Portrait texts occupy 0 to 3 and landscape ones 4 to 7: the left side is 2 in portrait and 6
    // in landscape.
    const size_t indice = static_cast<size_t>(cote) + (portrait ? 0 : 4);
    // In landscape the top side reads cmD, the bottom cmG, the left cmH and the right cmB,
    // matching how CalculerMargesMinimales filled them.
    const TCaseMarge c = kCases[portrait ? 0 : 1][cote];
    // Read before anything is written, because TravailOrientation passes the very string that
    // cible refers to.
    const double mm = EnEntier(texte) / 10.0;
    std::string& cible = TextesMarges()[indice];
    if (mm < MargesMinimales()[c]) {
        // With "030" typed and a minimum of 5.2 mm, 3.0 is too small: the text becomes "52", the
        // edit shows "0,52" and the page receives 5.2. An empty or unreadable text counts as 0 and
        // goes the same way.
        cible = TexteMinimum(c);
        EditsMarges[cote]->setText(EnCentimetres(cible));
        AppliquerMarge(cote, MargesMinimales()[c]);
    } else {
        // True when the text comes from the edit and has to be stored. When the orientation
        // changes, the stored text is itself the source and there is nothing to copy.
        if (garderTexte) cible = texte;
        EditsMarges[cote]->setText(EnCentimetres(cible));
        AppliquerMarge(cote, mm);
    }
}

// Switches the page and brings back the margins kept for that orientation, each raised to its
// minimum if needed. It serves the two buttons, the defaults and the loading of options, so it
// must work before pret_ is set.
void TQRVCLImprimante::TravailOrientation(bool portrait) {
    portrait_ = portrait;
    (portrait ? BtnPortrait : BtnPaysage)->setChecked(true);
    if (etat_) {
        etat_->PageOrientation = portrait ? report::Orientation::Portrait : report::Orientation::Landscape;
        for (Cote c : {Haut, Bas, Gauche, Droite})
            VerifierCote(c, portrait, TextesMarges()[static_cast<size_t>(c) + (portrait ? 0 : 4)], false);
    }
    if (pret_) {
        // While the events run, a nested call from a handler still applies its orientation and
        // margins but does not call the events again, which stops an endless exchange.
        GardePret garde(pret_);
        if (portrait && PortraitOnClickButton) PortraitOnClickButton(this);
        if (!portrait && PaysageOnClickButton) PaysageOnClickButton(this);
        MettreAJourZoneListe();
    }
}

void TQRVCLImprimante::SortieMarge(Cote cote) {
    if (etat_) {
        // The report's page decides which of the two sets of texts receives the input.
        const bool portrait = etat_->PageOrientation == report::Orientation::Portrait;
        VerifierCote(cote, portrait, DepuisCentimetres(EditsMarges[cote]->displayText()), true);
        // Only the left and right margins change the width left for the columns.
        if (cote == Gauche || cote == Droite) MettreAJourZoneListe();
    }
    // Same order as Cote, whose value is the index. The exit event is called even without a
    // report.
    const std::function<void(QObject*)>* e[4] = {&MargeHautOnExit, &MargeBasOnExit, &MargeGaucheOnExit,
                                                 &MargeDroiteOnExit};
    if (*e[cote]) (*e[cote])(this);
}

void TQRVCLImprimante::MettreAJourZoneListe() {
    if (!ListeParametrable || !etat_) return;
    // The list receives the page width less both side margins, rounded to the nearest whole
    // number: 210 - 5.2 - 6.7 = 198.1 gives 198.
    ListeParametrable->DefinirLargeurZone(
        static_cast<int32_t>(std::lround(etat_->PageWidth() - etat_->LeftMargin() - etat_->RightMargin())));
}

void TQRVCLImprimante::ChoisirTaille8() {
    if (ComboTaille->count() == 0) {
        ComboTaille->setCurrentIndex(-1);
        return;
    }
    // Chooses tailleStandard_ when the range contains it and the smallest size otherwise. With a
    // range of 6 to 20 and a standard of 8, the position is 2.
    ComboTaille->setCurrentIndex(tailleStandard_ >= tailleMin_ && tailleStandard_ <= tailleMax_ ? tailleStandard_ - tailleMin_ : 0);
}

// Puts the controls, the shared margin texts and the report back to their defaults. The
// orientation is not a default: it is taken from the report when there is one.
void TQRVCLImprimante::InitialiserParametres(bool appelerEvenement) {
    if (etat_) {
        // The portrait defaults in millimetres, the same values as the first four texts of
        // kMargesDefaut. TravailOrientation below applies the texts again, with the printer's
        // minimums and the right set for landscape.
        etat_->SetTopMargin(10);
        etat_->SetBottomMargin(20);
        etat_->SetLeftMargin(10);
        etat_->SetRightMargin(10);
        portrait_ = etat_->PageOrientation == report::Orientation::Portrait;
    }
    CheckNoirEtBlanc->setChecked(false);
    // Called as well as setChecked, since a box already in that state sends no signal and the
    // report would keep its old value. The date and the page number follow the same pattern.
    SetImprimerNoirEtBlanc(false);
    CheckDate->setChecked(true);
    SetDateAffichage(true);
    CheckNumeroPage->setChecked(true);
    SetNumeroPageAffichage(true);
    (portrait_ ? BtnPortrait : BtnPaysage)->setChecked(true);
    // If several flags are true the last one wins, because the buttons exclude each other: Tout
    // before Extraction, Extraction before Selection.
    for (int i = 0; i < 3; ++i)
        if (ressources_[static_cast<size_t>(i)]) Radio(i)->setChecked(true);
    ChoisirTaille8();
    // Written explicitly because the combo sends no signal when its position has not changed.
    if (etat_ && ComboTaille->currentIndex() >= 0) etat_->Font.SetSize(ComboTaille->currentIndex() + tailleMin_);
    for (size_t i = 0; i < 8; ++i) TextesMarges()[i] = kMargesDefaut[i];
    // Must follow the copying of the texts, from which it takes the margins.
    TravailOrientation(portrait_);
    // Last, so the application can replace any default without being overwritten.
    if (appelerEvenement && OnInitialiserLesParametres) OnInitialiserLesParametres(this);
}

void TQRVCLImprimante::ChargerProprietes(TProprietes* proprietes, bool propagerErreur) {
    // Marks the load for as long as this object lives, including the early return and an
    // exception. The setters below call the application's events; a handler that saves at that
    // moment is stopped by the test in SauverProprietes.
    struct Chargement {
        bool& f;
        explicit Chargement(bool& drapeau) : f(drapeau) { f = true; }
        ~Chargement() { f = false; }
    } chargement(chargement_);
    // Without a property store, or when the application supplies the print number, nothing is read
    // and the defaults are applied with their event.
    if (!proprietes || OnOnRecupererNoImpression) {
        InitialiserParametres(true);
        return;
    }
    try {
        TValeur v;
        // The block itself is read before any control is touched; if this read throws for a
        // missing property, control goes straight to the defaults.
        proprietes->LireValeur("OptionsVclQrImprimante", v);
        const std::string racine = "OptionsVclQrImprimante.";
        const auto lire = [&](const char* chemin) {
            TValeur w;
            proprietes->LireValeur(racine + chemin, w);
            return w;
        };
        const auto texte = [&](const char* chemin) {
            std::string s;
            ValeurEnChaine(lire(chemin), s);
            return s;
        };
        SetImprimerNoirEtBlanc(ValeurEnBooleen(lire("NoirEtBlanc")));
        {
            ComboPolice->setCurrentIndex(IndexPolice(ComboPolice, texte("Police.Name")));
            if (etat_ && ComboPolice->currentIndex() >= 0) etat_->Font.SetName(QStringToAnsi(ComboPolice->currentText()));
        }
        {
            // The stored value is a position in the size list, not a size: 2 means 8 when
            // tailleMin_ is 6. A position outside the list leaves the combo without a choice.
            const int32_t position = ValeurEnEntier(lire("Police.Taille"));
            ComboTaille->setCurrentIndex(position >= 0 && position < ComboTaille->count() ? position : -1);
            if (etat_) etat_->Font.SetSize(position + tailleMin_);
        }
        // Called twice around the margins: this call sets portrait_ from the saved value while the
        // old texts are still in place, and the second one applies the texts just read, with their
        // minimums.
        TravailOrientation(ValeurEnBooleen(lire("Portrait")));
        for (int i : kOrdreMarges) TextesMarges()[static_cast<size_t>(i)] = texte(kNomsMarges[i]);
        TravailOrientation(portrait_);
        SetEnteteAffichage(ValeurEnBooleen(lire("EnTete.AffichageEntete")));
        SetA_TitrePage(texte("EnTete.Titre"));
        SetPiedAffichage(ValeurEnBooleen(lire("Pied.AffichagePied")));
        SetA_PiedPage(texte("Pied.Pied"));
        const bool sel = ValeurEnBooleen(lire("Ressource.Selection"));
        // Each saved choice is made through the Cocher methods, so the application's events run as
        // on a click. If none is saved as checked, Tout is taken.
        if (sel) CocherRessourceSelection(true);
        const bool ext = ValeurEnBooleen(lire("Ressource.Extraction"));
        if (ext) CocherRessourceExtraction(true);
        const bool tout = ValeurEnBooleen(lire("Ressource.Tout"));
        if (tout || (!sel && !ext)) CocherRessourceTout(true);
        SetDateAffichage(ValeurEnBooleen(lire("AffichageDate")));
        SetNumeroPageAffichage(ValeurEnBooleen(lire("AffichageNumeroPage")));
        SetEtablissementAffichage(ValeurEnBooleen(lire("AffichageEtablissement")));
    } catch (const EExceptionProprieteInexistante&) {
        // Some settings may already have been applied when a key turns out to be missing, so the
        // full set of defaults replaces the mixture. Other kinds of exception are not caught here.
        InitialiserParametres(true);
        // The caller learns of the missing property only if it asked to, and the panel is already
        // usable with its defaults by then.
        if (propagerErreur) throw;
    }
}

// Writes the keys that ChargerProprietes reads, and both lists must stay alike: a key missing here
// would bring the defaults back at the next load. The copies, separator lines and frame are not
// saved.
void TQRVCLImprimante::SauverProprietes(TProprietes* proprietes) {
    if (chargement_ || !proprietes || OnOnRecupererNoImpression) return;
    TValeur v;
    if (!proprietes->Existe("OptionsVclQrImprimante")) {
        ConstruireValeurProprietes(new TProprietes(), v);
        proprietes->Ajouter("OptionsVclQrImprimante", v);
    }
    // Read again after a possible creation, so that what follows works on the block held by the
    // store, whether it is new or old.
    proprietes->LireValeur("OptionsVclQrImprimante", v);
    TProprietes& o = *ValeurEnProprietes(v);
    // The block is rewritten from nothing, so keys left by earlier saves do not remain.
    o.Vider();
    // The sub-blocks come first, because the dotted names below, such as "Police.Name" or
    // "Marge.HautPortrait", are placed inside them.
    for (const char* sous : {"Police", "Marge", "EnTete", "Pied", "Ressource"}) {
        ConstruireValeurProprietes(new TProprietes(), v);
        o.Ajouter(sous, v);
    }
    const auto booleen = [&](const char* chemin, bool b) {
        ConstruireValeurBooleen(b, v);
        o.Ajouter(chemin, v);
    };
    const auto chaine = [&](const char* chemin, const std::string& s) {
        ConstruireValeurChaine(s, v);
        o.Ajouter(chemin, v);
    };
    booleen("NoirEtBlanc", CheckNoirEtBlanc->isChecked());
    chaine("Police.Name", QStringToAnsi(ComboPolice->currentText()));
    // Saves the position in the list, as the load expects, and not the size shown.
    ConstruireValeurEntier(ComboTaille->currentIndex(), v);
    o.Ajouter("Police.Taille", v);
    booleen("Portrait", BtnPortrait->isChecked());
    // Taken from the stored texts rather than the edits, which show one orientation; the margins
    // of both are kept this way.
    for (int i : kOrdreMarges) chaine(kNomsMarges[i], TextesMarges()[static_cast<size_t>(i)]);
    booleen("EnTete.AffichageEntete", CheckTitrePage->isChecked());
    chaine("EnTete.Titre", QStringToAnsi(EditTitrePage->text()));
    booleen("Pied.AffichagePied", CheckPiedPage->isChecked());
    chaine("Pied.Pied", QStringToAnsi(EditPiedPage->text()));
    booleen("Ressource.Selection", RadioSelection->isChecked());
    booleen("Ressource.Extraction", RadioExtraction->isChecked());
    booleen("Ressource.Tout", RadioTout->isChecked());
    booleen("AffichageDate", CheckDate->isChecked());
    booleen("AffichageNumeroPage", CheckNumeroPage->isChecked());
    booleen("AffichageEtablissement", CheckEtablissement->isChecked());
}

} // namespace tvl
