/*
 * Shows the weekly timetable grid and applies its settings as they are made: first weekday, hours
 * per day, time step, midday cut, open half-days and times of the bounds. Screenless functions
 * parse a typed time and compute shifts of places; the view paints the grid and turns mouse
 * gestures into calls on the page. The page's handlers write the value, then bring the bounds, the
 * midday cut and the labels into line. The constructor takes a snapshot of the grid, and
 * AppliquerFermeture compares it with the final state to adapt the dated records, so it must run
 * when the page closes.
 */
#include "admin/settings/GrilleHoraire.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "admin/AccesDroits.h"
#include "admin/parameters/Parametres.h"
#include "admin/parameters/ReglesAnnee.h"
#include "admin/parameters/VoisinsParametres.h"
#include "basefile/EnteteBase.h"
#include "basefile/FichiersAnnexes.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "controls/VieScolairePourEcrans.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/ChangementHorsEnregistrements.h"
#include "tables/viescolaire/TablesDatees.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/viescolaire/SelectionsAbsences.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlSequences.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/MaintenanceCours.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

using namespace droits;
using namespace parametres;

namespace {

// Le mot des paramètres supplémentaires qui fait recompter les heures pleines après la mi-journée.
constexpr size_t kMotHeuresPleinesApresMidi = 7;
constexpr int kHauteurLigne = 20, kHauteurTitres = 28, kLargeurBornes = 58, kLargeurTitresLignes = 44, kLargeurColonne = 70;

// Hours are fractions of a day: 8h00 is one third, or 480 minutes. Rounding lets times be compared
// as whole minutes, where two doubles for the same time could differ slightly.
int32_t EnMinutes(double heure) { return int32_t(std::lround(heure * 1440.0)); }

// L'heure de la borne k : le début de la place k, la fin de la dernière pour k = places par jour.
double HeureBorne(int32_t k) {
    // A day of 10 places has 11 bounds, numbered 0 to 10. Bounds 0 to 9 read the start table;
    // bound 10 has no place of its own and reads the end of place 9. A missing table or a number
    // out of range gives 0, which is also the value of midnight.
    const GrilleLibelles g = GrilleCourante();
    if (!g.Debut || !g.Fin || k < 0) return 0;
    if (k < g.PlacesParJour && size_t(k) < g.Debut->size()) return HeureLibelle((*g.Debut)[size_t(k)]);
    if (k == g.PlacesParJour && k > 0 && size_t(k - 1) < g.Fin->size()) return HeureLibelle((*g.Fin)[size_t(k - 1)]);
    return 0;
}

std::string LibelleBorne(int32_t k) {
    std::string s;
    RecupererLibelleHeureDebut(k, s);
    return s;
}

bool BornePleine(int32_t k) {
    // The label alone decides whether a bound is a full hour; a number outside the start table is
    // not one.
    const GrilleLibelles g = GrilleCourante();
    return g.Debut && k >= 0 && size_t(k) < g.Debut->size() && HeurePleine((*g.Debut)[size_t(k)]);
}

// 0 lundi ... 6 dimanche, depuis 1 dimanche ... 7 samedi.
int JourLundi(int32_t jourSemaine) { return (jourSemaine + 5) % 7; }

// Une écriture hors des setters : dans le crochet, qui relit l'en-tête avant et l'écrit après ;
// écrite hors crochet, la relecture du setter suivant l'effacerait. Refusée en consultation.
template <class F> bool Ecrire(F&& f) { return ChangerHorsEnregistrements(0, f); }

bool Question(const std::string& texte) {
    return AfficherMessage(true, texte, "", gmConfirmation, mbOui | mbNon) == vcl::mrYes;
}

} // namespace

// ---------------------------------------------------------------- règles sans écran

bool LireSaisieHeureBorne(const std::string& saisie, std::string& resultat) {
    // les cinq positions, les blancs que le champ a ôtés aux bords rendus
    std::string h, m;
    // Both separators are accepted, since labels use "h" and the input field ":". Without one, the
    // text is padded to five positions and the third is skipped: "8" gives hours "8 " and blank
    // minutes.
    const size_t sep = saisie.find_first_of(":h");
    if (sep == std::string::npos) {
        std::string s = saisie;
        s.resize(5, ' ');
        h = s.substr(0, 2);
        m = s.substr(3, 2);
    } else {
        h = saisie.substr(0, sep);
        m = saisie.substr(sep + 1);
    }
    if (h.size() > 2 || m.size() > 2) return false;
    h.resize(2, ' ');
    m.resize(2, ' ');
    const auto blanc = [](char c) { return c == ' ' || c == '_'; };
    const auto chiffre = [](char c, char max) { return c >= '0' && c <= max; };
    // Four blanks are a valid input with an empty result, so callers must tell true with an empty
    // text from a time. On false, the result is left untouched.
    if (blanc(h[0]) && blanc(h[1]) && blanc(m[0]) && blanc(m[1])) {
        resultat.clear();
        return true;
    }
    // A lone digit is a unit, not a ten. "9:5" has its 9 moved right before the tens are checked
    // against 2, then ends as "09h50", because a lone minute digit stays a ten.
    if (chiffre(h[0], '9') && blanc(h[1])) h = std::string(" ") + h[0];
    if (!blanc(h[0]) && !chiffre(h[0], '2')) return false;
    // Still blank here only when both hour positions are: ":30" becomes "00h30". Otherwise the
    // units go up to 3 after a 2, so "23" passes and "24" is refused.
    if (blanc(h[1])) h[1] = '0';
    else if (!chiffre(h[1], h[0] == '2' ? '3' : '9')) return false;
    if (blanc(h[0])) h[0] = '0';
    if (blanc(m[0])) m[0] = '0';
    else if (!chiffre(m[0], '5')) return false;
    if (blanc(m[1])) m[1] = '0';
    else if (!chiffre(m[1], '9')) return false;
    resultat = h + "h" + m;
    return true;
}

int32_t DecalageDebutJournee(double ancien, double nouveau, int32_t minutesParPlace) {
    if (minutesParPlace <= 0) return 0;
    // Positive when the day starts earlier. From 8h00 to 7h00 with 15-minute places, 480 - 420 =
    // 60 gives +4. The division drops the remainder towards zero, so a move of 10 minutes shifts
    // nothing.
    const int32_t ecart = EnMinutes(ancien) - EnMinutes(nouveau);
    return ecart / minutesParPlace;
}

int32_t DecalerPlaceGrille(int32_t place, int32_t decalage, int32_t placesParJour, bool fin) {
    if (placesParJour <= 0) return place;
    // A place number counts through the week, so it is split into day and rank and only the rank
    // moves. With 10 places a day, place 23 shifted by -5 has rank -2, held at 0, and gives 20;
    // with fin set the floor is -1 and gives 19. Place 28 shifted by +4 is held at rank 10 and
    // gives 30.
    const int32_t jour = place / placesParJour, rang = place % placesParJour;
    const int32_t nouveau = std::clamp(rang + decalage, fin ? -1 : 0, placesParJour);
    return jour * placesParJour + nouveau;
}

int32_t DecalerCreneauPunition(int32_t creneau, int32_t decalage, int32_t placesParJour) {
    // Slot 0 stays 0 whatever the shift, and 1 to placesParJour lie within the day. With 10
    // places, slot 3 shifted by -4 becomes 0, and slot 9 shifted by +4 becomes 11, one past the
    // last.
    if (creneau == 0) return 0;
    const int32_t c = creneau + decalage;
    if (c <= 0) return 0;
    return c > placesParJour ? placesParJour + 1 : c;
}

int32_t PlaceMiJourneeConservee(int32_t placeDuLibelle, int32_t placesParJour) {
    // The cut must leave at least one place on both sides. With 20 places, a label found at place
    // 8 keeps 8; a result of 0, or of 20 and more, falls back to 10.
    return placeDuLibelle > 0 && placeDuLibelle < placesParJour ? placeDuLibelle : placesParJour / 2;
}

namespace {
// Les genres de la question, d'après les tables datées qui perdent des enregistrements.
uint8_t GenresPerdusGrilleHoraire(const std::vector<const char*>& tags) {
    // Tags are compared by content, not by address. Tables outside this list add no bit, so their
    // losses do not show in the question.
    static const std::pair<std::string_view, uint8_t> kGenres[] = {
        {".PUN", kPertePunitions}, {".ABE", kPerteAbsences}, {".RET", kPerteRetards}, {".INF", kPerteInfirmerie}};
    uint8_t pertes = 0;
    for (const char* tag : tags)
        for (const auto& [t, bit] : kGenres)
            if (t == tag) pertes |= bit;
    return pertes;
}
} // namespace

uint8_t PertesDecalageDebut(double ancienDebut, double nouveauDebut) {
    // Same shift and same start as in DecalerDonneesHoraires, but with true as the last argument,
    // to get the list of tables that would lose records before the user has agreed. The two calls
    // must stay alike, or the question would announce something other than what is done.
    const int32_t decalage = DecalageDebutJournee(ancienDebut, nouveauDebut, MinutesParPlace());
    return GenresPerdusGrilleHoraire(TablesDateesDecalerDebutJournee(decalage, nouveauDebut, true));
}

void DecalerDonneesHoraires(double ancienDebut, double nouveauDebut) {
    // The shift is counted in places of the current step, so data stored with another step must be
    // converted first; AppliquerFermeture does it in that order.
    const int32_t decalage = DecalageDebutJournee(ancienDebut, nouveauDebut, MinutesParPlace());
    TablesDateesDecalerDebutJournee(decalage, nouveauDebut, false);
}

std::vector<std::string> TitresLignesGrilleHoraire() {
    const int32_t n = std::max(0, PlacesParJour()), pph = std::max(1, PlacesParHeure());
    std::vector<std::string> titres(static_cast<size_t>(n));
    if (Configuration.NomsSequences) {
        std::vector<std::string> noms;
        if (TTableStockage* t = UniteSequences().Table())
            ParcourirNumeros(t, [&] {
                noms.push_back(SequenceCourante().Code.Texte());
                return false;
            });
        size_t suivant = 0;
        // A sequence name goes on the middle row of its hour: with 4 places per hour, rows 2, 6,
        // 10; with 2, rows 1, 3, 5; with 1, every row. Names are taken in table order, and rows
        // left over once they run out stay blank.
        for (int32_t r = 0; r < n && suivant < noms.size(); ++r)
            if ((r + pph / 2) % pph == 0) titres[size_t(r)] = noms[suivant++];
        return titres;
    }
    // Without sequence names, the rows that begin on a full hour carry its label and the others
    // stay blank.
    for (int32_t r = 0; r < n; ++r)
        if (BornePleine(r)) titres[size_t(r)] = LibelleBorne(r);
    return titres;
}

// ---------------------------------------------------------------- la vue de la grille

class TVueGrilleHoraire : public QWidget {
public:
    explicit TVueGrilleHoraire(TPageGrilleHoraire* page, QWidget* parent) : QWidget(parent), page_(page) {
        setObjectName("GrilleHoraire");
        setMouseTracking(true);
    }
    // La hauteur d'une ligne : plus serrée pour une grille importée.
    int Ligne() const { return GeleParametreGrille() ? 17 : kHauteurLigne; }
    // Bound k is the top edge of row k and the bottom edge of the row before. With rows of 20,
    // bound 4 lies at 28 + 80 = 108.
    int YBorne(int k) const { return kHauteurTitres + k * Ligne(); }
    // Les étiquettes des bornes à gauche (aucune pour une grille importée), puis les titres des lignes.
    static int Gauche() { return (GeleParametreGrille() ? 0 : kLargeurBornes) + kLargeurTitresLignes; }
    QRect Cellule(int colonne, int rang) const {
        return QRect(Gauche() + colonne * kLargeurColonne, YBorne(rang), kLargeurColonne, Ligne());
    }
    void Ajuster() {
        // Size and titles depend on the columns, the places per day and the labels, so Redessiner
        // calls this after a change to them. The extra pixel leaves room for the last line.
        setFixedSize(Gauche() + int(page_->JoursColonnes().size()) * kLargeurColonne + 1, YBorne(PlacesParJour()) + 1);
        titres_ = TitresLignesGrilleHoraire();
        update();
    }
    bool Glisse() const { return glisse_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const int32_t n = PlacesParJour(), pph = std::max(1, PlacesParHeure());
        const int cols = int(page_->JoursColonnes().size());
        const auto& noms = Reglages().NomsLongsJours;
        const int gauche = Gauche();
        for (int c = 0; c < cols; ++c) {
            const QRect t(gauche + c * kLargeurColonne, 0, kLargeurColonne, kHauteurTitres);
            // Columns count from Monday 0 while the table of names starts on Sunday, hence the +1:
            // Monday reads entry 1 and Sunday, 6, reads entry 0.
            p.drawText(t, Qt::AlignCenter, vcl::AnsiToQString(noms[(page_->JoursColonnes()[size_t(c)] + 1) % 7]));
        }
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < n; ++r)
                p.fillRect(Cellule(c, r), page_->DemiJourneeOuverte(c, r) ? QColor(255, 255, 225) : QColor(Qt::red));
        const GrilleLibelles g = GrilleCourante();
        const int xFin = gauche + cols * kLargeurColonne, xTitres = gauche - kLargeurTitresLignes;
        p.fillRect(QRect(xTitres, kHauteurTitres, kLargeurTitresLignes, YBorne(n) - kHauteurTitres), palette().button());
        const QFont police = p.font();
        QFont petite = police;
        petite.setPointSize(8);
        p.setFont(petite);
        for (int r = 0; r < n && size_t(r) < titres_.size(); ++r)
            if (!titres_[size_t(r)].empty())
                p.drawText(QRect(xTitres, YBorne(r), kLargeurTitresLignes - 4, Ligne()), Qt::AlignRight | Qt::AlignVCenter,
                           vcl::AnsiToQString(titres_[size_t(r)]));
        p.setFont(police);
        for (int r = 0; r <= n; ++r) {
            // When full hours restart after midday, rows from the first afternoon place are
            // counted afresh. With 4 places per hour and an afternoon starting at place 18, row 18
            // gets the thick hour line and row 20 the half-hour line.
            const int rang = g.RepriseApresMidi && r >= g.PremierePlaceApresMidi ? r - g.PremierePlaceApresMidi : r;
            const int pos = rang % pph;
            // Black for the hour, dark grey for its middle, light grey for the rest. With one
            // place per hour the position is 0 throughout, so the lines are all thick.
            p.setPen(pos == 0 ? QPen(Qt::black, 2) : pos == pph / 2 ? QPen(Qt::darkGray, 1) : QPen(Qt::lightGray, 1));
            p.drawLine(gauche, YBorne(r), xFin, YBorne(r));
        }
        p.setPen(QPen(Qt::gray, 1));
        for (int c = 0; c <= cols; ++c)
            p.drawLine(gauche + c * kLargeurColonne, kHauteurTitres, gauche + c * kLargeurColonne, YBorne(n));
        // la barre de la mi-journée
        const int yBarre = YBorne(PlaceDemiJournee());
        p.fillRect(QRect(gauche, yBarre - 2, xFin - gauche, 5), QColor(0, 0, 160));
        // During a drag, the dashed frame shows the target while the solid bar stays on the stored
        // place; nothing is written before the button is released.
        if (glisse_) {
            p.setPen(QPen(QColor(0, 0, 160), 2, Qt::DashLine));
            p.drawRect(QRect(gauche, YBorne(rangGlisse_) - 2, xFin - gauche, 4));
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        const QPoint pt = e->position().toPoint();
        // Clicks in the margins stop here, which also keeps the divisions below from turning a
        // slightly negative offset into column or row 0.
        if (pt.x() < Gauche() || pt.y() < kHauteurTitres) return;
        // The bar is tested before the cells: within 3 pixels of it, an administrator starts a
        // drag instead of opening or closing a half-day.
        if (std::abs(pt.y() - YBorne(PlaceDemiJournee())) <= 3 && EstAdministrateurEnModification()) {
            glisse_ = true;
            rangGlisse_ = PlaceDemiJournee();
            update();
            return;
        }
        const int c = (pt.x() - Gauche()) / kLargeurColonne, r = (pt.y() - kHauteurTitres) / Ligne();
        if (c < int(page_->JoursColonnes().size()) && r < PlacesParJour()) page_->CliquerCellule(c, r);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!glisse_) return;
        // Half a row is added to reach the nearest bound. With rows of 20, y = 139 gives 121 / 20
        // = 6, the bound at 148, while y = 137 gives 119 / 20 = 5, the one at 128.
        const int r = (e->position().toPoint().y() - kHauteurTitres + Ligne() / 2) / Ligne();
        // The ends are excluded, so morning and afternoon both keep a place.
        rangGlisse_ = std::clamp(r, 1, PlacesParJour() - 1);
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!glisse_ || e->button() != Qt::LeftButton) return;
        // The drag ends before the page is called, so the redraw that follows no longer shows the
        // dashed frame. Dropping the bar where it was writes nothing.
        glisse_ = false;
        if (rangGlisse_ != PlaceDemiJournee()) page_->PlacerMiJournee(rangGlisse_);
        update();
    }

private:
    TPageGrilleHoraire* page_;
    bool glisse_ = false;
    int rangGlisse_ = 0;
    std::vector<std::string> titres_;
};

namespace {

// Une étiquette de borne : un clic en saisit l'heure sur place.
class TEtiquetteBorne : public QLabel {
public:
    TEtiquetteBorne(TPageGrilleHoraire* page, int n, QWidget* parent) : QLabel(parent), page_(page), n_(n) {
        setObjectName(QString("Borne%1").arg(n));
        setAlignment(Qt::AlignCenter);
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Raised);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The label knows only its number; checks and input belong to the page. The number stays
        // right because PoserEtiquettes adds and removes labels at the end of the list.
        if (e->button() == Qt::LeftButton) page_->CliquerBorne(n_);
    }

private:
    TPageGrilleHoraire* page_;
    int n_;
};

} // namespace

// ---------------------------------------------------------------- la page

TPageGrilleHoraire::TPageGrilleHoraire(QWidget* parent) : QWidget(parent) {
    setObjectName("PageGrilleHoraire");
    // une police resserrée : la colonne des réglages tient dans la hauteur de l'onglet
    QFont resserree = font();
    resserree.setPointSize(8);
    setFont(resserree);
    // l'instantané que la fermeture compare
    instantane_.Debut = HeureBorne(0);
    instantane_.PlaceMiJournee = PlaceDemiJournee();
    instantane_.MiJournee = HeureBorne(instantane_.PlaceMiJournee);
    instantane_.Origine = OrigineGrille();
    instantane_.DemiJournees = DemiJournees();
    instantane_.Bloc = ParametresBaseCourante().Grille.Valeurs;
    for (int32_t k = 0; k <= PlacesParJour(); ++k) instantane_.Bornes.push_back(HeureBorne(k));
    CalculerColonnes();

    const bool gele = GeleParametreGrille();
    const bool admin = EstAdministrateurEnModification();
    // un libellé à la ligne dans un groupe, posé à la hauteur y
    const auto texte = [](QWidget* parent, const std::string& t, int y, int h) {
        return vcl::Child<QLabel>(parent).Caption(t).With([](QLabel* l) { l->setWordWrap(true); }).Bounds(8, y, 174, h).Get();
    };
    const auto groupe = [this](const char* nom, int y, int h) { return vcl::Child<QGroupBox>(this, nom).Bounds(6, y, 190, h).Get(); };
    const std::string nomPremierJour = Reglages().NomsLongsJours[size_t(PremierJourSemaine() - 1) % 7];
    static constexpr const char* kPas[4] = {"1 heure", "30 minutes", "15 minutes", "10 minutes"};
    // The four buttons stand for 1, 2, 4 and 6 places per hour; a count other than 1, 2 or 4
    // selects the last one.
    const int choisi = PlacesParHeure() == 1 ? 0 : PlacesParHeure() == 2 ? 1 : PlacesParHeure() == 4 ? 2 : 3;

    GroupePremierJour = groupe("GroupePremierJour", 0, gele ? 44 : 78);
    ComboPremierJour = vcl::Child<QComboBox>(GroupePremierJour, "ComboPremierJour").Bounds(8, 52, 174, 20);
    for (int j = 1; j <= 7; ++j) ComboPremierJour->addItem(vcl::AnsiToQString(Reglages().NomsLongsJours[j % 7]));
    // The list runs from Monday to Sunday while the setting counts from Sunday 1. Sunday is
    // therefore entry 6 and Monday, 2, entry 0.
    ComboPremierJour->setCurrentIndex(PremierJourSemaine() == 1 ? 6 : PremierJourSemaine() - 2);

    GroupeSequences = groupe("GroupeSequences", gele ? 46 : 80, gele ? 44 : 62);
    ComboSequences = vcl::Child<QComboBox>(GroupeSequences, "ComboSequences").Bounds(74, 36, 108, 20);
    const std::string seq = TraduireCle("EcnParametreGrilleSequences");
    for (int i = 2; i <= 24; ++i)
        ComboSequences->addItem(vcl::AnsiToQString((i < 10 ? " " : "") + std::to_string(i) + " " + seq));
    // The list starts at 2 hours, so 8 hours a day is entry 6.
    ComboSequences->setCurrentIndex(HeuresParJour() - 2);

    GroupePas = groupe("GroupePas", gele ? 92 : 144, gele ? 44 : 110);
    auto* boutons = new QButtonGroup(this);
    vcl::Children<QRadioButton>(GroupePas, vcl::NumberedNames("BoutonPas", 0, 4), vcl::Column(8, 36, 110, 18, 18),
                                [&](vcl::TChild<QRadioButton>& b, int t) {
                                    BoutonsPas[size_t(t)] = b.Text(kPas[t]).With([&](QRadioButton* r) { r->setChecked(t == choisi); });
                                    boutons->addButton(BoutonsPas[size_t(t)], t);
                                });

    if (gele) {
        // la grille vient de l'emploi du temps : ses valeurs se lisent, sans leurs contrôles
        for (QWidget* w : {static_cast<QWidget*>(ComboPremierJour), static_cast<QWidget*>(ComboSequences)}) w->hide();
        for (QRadioButton* b : BoutonsPas) b->hide();
        texte(GroupePremierJour, TraduireCle("EcnparametreGrillePremierJOUR") + " " + nomPremierJour, 16, 24);
        texte(GroupeSequences, TraduireCle("EcnparametreGrilleNombreSequences") + " " + std::to_string(HeuresParJour()), 16, 24);
        const std::string pas = choisi == 0 ? TraduireCle("EcnParametreGrille1Heure")
                                            : std::string(choisi == 1 ? "30 " : choisi == 2 ? "15 " : "10 ") + TraduireCle("EcnParametreGrilleMinutes");
        texte(GroupePas, TraduireCle("EcnparametreGrillePasHoraire") + " " + pas, 16, 24);
        TitreGrille = vcl::Child<QLabel>(this, "TitreGrille").Caption(TraduireCle("EcnParametreGrilleTitreGrilleHoraireAvecVYX")).With([](QLabel* l) {
            l->setFrameShape(QFrame::Panel);
            l->setAlignment(Qt::AlignCenter);
            l->setWordWrap(true);
        }).Bounds(6, 244, 190, 56);
    } else {
        GroupePremierJour->setTitle(vcl::AnsiToQString(TraduireCle("EcnParametreGrilleChoixPremierJourSemaine")));
        texte(GroupePremierJour, TraduireCle("EcnparametreGrilleChoixPremierJourSemaineL1"), 18, 16);
        texte(GroupePremierJour, TraduireCle("EcnParametreGrilleChoixPremierJourSemaineL2"), 34, 16);
        GroupeSequences->setTitle(vcl::AnsiToQString(TraduireCle("EcnParametreGrilleChoixNbSequencesParJour")));
        texte(GroupeSequences, TraduireCle("EcnParametreGrille2a24SequencesHoraires"), 18, 16);
        texte(GroupeSequences, TraduireCle("EcnParametreGrilleNbSequencesParJours"), 36, 20)->setGeometry(8, 36, 64, 20);
        GroupePas->setTitle(vcl::AnsiToQString(TraduireCle("EcnParametreGrilleChoixPasHoraire")));
        texte(GroupePas, TraduireCle("EcnParametreGrilleDefinirDureePourSaisieAbsences"), 18, 16);
        TitreGrille = vcl::Child<QLabel>(this, "TitreGrille").Caption(TraduireCle("EcnParametreGrilleHeureDebutJournee2"))
                          .With([](QLabel* l) { l->setWordWrap(true); }).Bounds(6, 362, 190, 30);
    }

    const int yMi = gele ? 138 : 256;
    GroupeMiJournee = groupe("GroupeMiJournee", yMi, 62);
    texte(GroupeMiJournee, TraduireCle("EcnparametreGrilleCommentaireMiJour"), 18, 16);
    ComboMiJournee = vcl::Child<QComboBox>(GroupeMiJournee, "ComboMiJournee").Bounds(8, 36, 90, 20);
    RemplirMiJournee();

    CaseHeuresPleines = vcl::Child<QCheckBox>(this, "CaseHeuresPleines");
    CaseHeuresPleines->setChecked(Entete.Supplementaires[kMotHeuresPleinesApresMidi] != 0);
    // le libellé est long : il passe à la ligne à côté de la case
    CaseHeuresPleines->setGeometry(8, yMi + 66, 20, 20);
    QLabel* lPleines = vcl::Child<QLabel>(this).Text("Recommencer en heures pleines après la pause de la mi-journée")
                           .With([](QLabel* l) { l->setWordWrap(true); }).Bounds(28, yMi + 64, 168, 36);
    lPleines->setBuddy(CaseHeuresPleines);

    Defilement = new QScrollArea(this);
    Defilement->setGeometry(202, 8, 542, 432);
    // Created without a parent because the scroll area takes ownership in setWidget. The view sets
    // its own fixed size, so the area must not resize it.
    Grille = new TVueGrilleHoraire(this, nullptr);
    Defilement->setWidget(Grille);
    Defilement->setWidgetResizable(false);
    if (!gele) {
        // le titre de la colonne des heures, dans le coin de la grille
        LabelHorairesSequences = vcl::Child<QLabel>(Grille, "LabelHorairesSequences").Caption(TraduireCle("EcnParametreGrilleLabelHorairesSequences"))
                                     .With([](QLabel* l) { l->setWordWrap(true); });
        LabelHorairesSequences->setAlignment(Qt::AlignCenter);
        QFont f = LabelHorairesSequences->font();
        f.setPointSize(6);
        LabelHorairesSequences->setFont(f);
        LabelHorairesSequences->setGeometry(0, 0, kLargeurBornes, 19);
    }

    // First day, hours and step are locked on an imported grid, whereas the midday cut and the
    // full-hours box only need an administrator who may modify.
    const bool modifiable = Modifiable();
    ComboPremierJour->setEnabled(modifiable);
    ComboSequences->setEnabled(modifiable);
    for (QRadioButton* b : BoutonsPas) b->setEnabled(modifiable);
    GroupeMiJournee->setTitle(vcl::AnsiToQString(admin ? TraduireCle("EcnParametreGrilleHeureMiJournee")
                                                           : TraduireCle("EcnParametreGrilleHeureDelimMiJournee")));
    ComboMiJournee->setEnabled(admin);
    CaseHeuresPleines->setEnabled(admin);

    PoserEtiquettes();
    Redessiner();

    // Connected once the controls are filled, and construction_ stays true until the end, so the
    // handlers that test it ignore changes made while the page is being built.
    connect(ComboPremierJour, &QComboBox::currentIndexChanged, this, [this](int i) { ChangerPremierJour(i); });
    connect(ComboSequences, &QComboBox::currentIndexChanged, this, [this](int i) { ChangerSequences(i); });
    connect(ComboMiJournee, &QComboBox::currentIndexChanged, this, [this](int i) { ChangerMiJournee(i); });
    connect(boutons, &QButtonGroup::idClicked, this, [this](int t) { ChangerPas(t); });
    connect(CaseHeuresPleines, &QCheckBox::toggled, this, [this](bool b) { ChangerHeuresPleines(b); });
    // The labels scroll with the view, but whether they show depends on the scroll position, so
    // they are reviewed at each move.
    connect(Defilement->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { PoserEtiquettes(); });
    construction_ = false;
}

TPageGrilleHoraire::~TPageGrilleHoraire() = default;

void TPageGrilleHoraire::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Defilement->setGeometry(202, 8, 542, std::clamp(height() - 16, 100, 432));
    PoserEtiquettes();
}

QWidget* TPageGrilleHoraire::VueGrille() const { return Grille; }

QRect TPageGrilleHoraire::RectangleCellule(int colonne, int rang) const { return Grille->Cellule(colonne, rang); }

bool TPageGrilleHoraire::Modifiable() const { return !GeleParametreGrille() && EstAdministrateurEnModification(); }

void TPageGrilleHoraire::CalculerColonnes() {
    jours_.clear();
    const std::array<uint8_t, 7> ouverts = JoursOuvres();
    const int premier = JourLundi(PremierJourSemaine());
    for (int i = 0; i < 7; ++i) {
        const int j = (premier + i) % 7;
        // Closed days get no column, except the first day of the week, which keeps its place even
        // when closed. With Wednesday first and the weekend closed, the columns are 2, 3, 4, 0, 1.
        if (ouverts[size_t(j)] || i == 0) jours_.push_back(j);
    }
}

bool TPageGrilleHoraire::DemiJourneeOuverte(int colonne, int rang) const {
    if (colonne < 0 || size_t(colonne) >= jours_.size()) return false;
    const std::array<uint8_t, 14> d = DemiJournees();
    // Two flags per day counted from Monday, morning then afternoon: Wednesday afternoon is 2 * 2
    // + 1 = 5. The row of the midday place already belongs to the afternoon.
    return d[size_t(jours_[size_t(colonne)] * 2 + (rang < PlaceDemiJournee() ? 0 : 1))] != 0;
}

void TPageGrilleHoraire::RemplirMiJournee() {
    // Clearing and filling the list emits index changes that ChangerMiJournee would take for
    // choices. The former flag is restored rather than set to false, because the constructor and
    // Refuser call this while it is already true.
    const bool construction = construction_;
    construction_ = true;
    ComboMiJournee->clear();
    // Entry i stands for bound i + 1: the two ends of the day are not offered as a midday cut.
    for (int32_t k = 1; k < PlacesParJour(); ++k) ComboMiJournee->addItem(vcl::AnsiToQString(LibelleBorne(k)));
    ComboMiJournee->setCurrentIndex(PlaceDemiJournee() - 1);
    libelleMiJournee_ = LibelleBorne(PlaceDemiJournee());
    construction_ = construction;
}

void TPageGrilleHoraire::RecalculerCoupure() {
    const int32_t n = PlacesParJour();
    // The cut follows its time, not its number. If 12h00 was place 4 with one-hour places from
    // 8h00, it is sought again by label and becomes place 16 with 15-minute places. This must run
    // after the bounds are rebuilt and before RemplirMiJournee, which overwrites the remembered
    // label.
    ModifierPlaceDemiJournee(PlaceMiJourneeConservee(ChercherPlaceDeLibelle(libelleMiJournee_), n));
    Ecrire(MarquerHeuresPleines);
    libelleMiJournee_ = LibelleBorne(PlaceDemiJournee());
}

void TPageGrilleHoraire::RecalculerPlaces() {
    // Places per day come first, since the two weekly counts read them back. With 4 places per
    // hour, 10 hours and 5 days: 40, then 200, and 280 for the complete week.
    ModifierPlacesParJour(PlacesParHeure() * HeuresParJour());
    ModifierPlacesParSemaine(PlacesParJour() * JoursParSemaine());
    ModifierPlacesParSemaineComplete(PlacesParJour() * 7);
}

void TPageGrilleHoraire::ReconstruireBornes() {
    if (GeleParametreGrille()) return;
    // PlacesParJour() already holds the new count here, so the old one is deduced from the size of
    // the start table, which has one entry more than the day has places. A missing table gives 0.
    const int32_t ancienne = int32_t(GrilleCourante().Debut ? GrilleCourante().Debut->size() : 1) - 1;
    // The start of the day is read before the labels are rewritten, and the new bounds are built
    // from it.
    const double debut = HeureBorne(0);
    Ecrire([&] { RedimensionnerEtConstruireLibellesHeures(ancienne, debut); });
}

void TPageGrilleHoraire::PoserEtiquettes() {
    // An imported grid has no bound labels. After closing, they have been deleted, and a late
    // resize or scroll must not create them again.
    if (GeleParametreGrille() || fermee_) return;
    const int32_t n = PlacesParJour();
    // One label more than there are places, for the end of the day. Labels are removed or added at
    // the end, so the index in Bornes remains the bound number.
    while (int32_t(Bornes.size()) > n + 1) {
        delete Bornes.back();
        Bornes.pop_back();
    }
    while (int32_t(Bornes.size()) < n + 1) {
        auto* e = new TEtiquetteBorne(this, int(Bornes.size()), Grille);
        Bornes.push_back(e);
    }
    // avant la première mise en page la vue n'a pas encore sa hauteur : celle du cadre en tient lieu
    const int haut = Defilement->verticalScrollBar()->value(),
              bas = haut + std::max(Defilement->viewport()->height(), Defilement->height() - 2 * Defilement->frameWidth());
    for (int32_t k = 0; k <= n; ++k) {
        QLabel* e = Bornes[size_t(k)];
        e->setText(vcl::AnsiToQString(LibelleBorne(k)));
        const int y = Grille->YBorne(k);
        if (BornePleine(k)) {
            e->setFont(font());
            e->setGeometry(17, y - 8, 38, 17);
        } else {
            QFont f = font();
            f.setPointSize(7);
            e->setFont(f);
            e->setGeometry(24, y - 7, 30, 15);
        }
        // A label shows only while its line lies within the visible height, both limits included.
        e->setVisible(y >= haut && y <= bas);
    }
}

void TPageGrilleHoraire::Redessiner() {
    CalculerColonnes();
    Grille->Ajuster();
    PoserEtiquettes();
}

void TPageGrilleHoraire::ChangerPremierJour(int entree) {
    if (construction_ || entree < 0 || Refuser()) return;
    // Reverse of the order in the list: entry 0, Monday, gives 2 and entry 6, Sunday, gives 1.
    const int32_t jour = entree == 6 ? 1 : entree + 2;
    Ecrire([&] { FixerPremierJourSemaine(jour); });
    CalculerDebutSemaineAnnee();
    const int j = JourLundi(jour);
    std::array<uint8_t, 7> ouverts = JoursOuvres();
    // A week cannot begin on a closed day: if the chosen one was closed, it is opened along with
    // both its half-days. The days already open keep their flags.
    if (!ouverts[size_t(j)]) {
        ouverts[size_t(j)] = 1;
        ModifierJoursOuvres(ouverts);
        std::array<uint8_t, 14> d = DemiJournees();
        d[size_t(j * 2)] = d[size_t(j * 2 + 1)] = 1;
        ModifierDemiJourneesEtablissement(d);
    }
    ModifierJoursParSemaine(CompterJoursOuvresSemaine());
    Redessiner();
}

void TPageGrilleHoraire::ChangerSequences(int entree) {
    if (construction_ || entree < 0 || Refuser()) return;
    // The cells of the absence grid are released before the counts they were laid out with change.
    GrilleAbsenceLibererCellules(GrilleEcranAbsences());
    ModifierHeuresParJour(entree + 2);
    RecalculerPlaces();
    VieScolaireEcrans.GrilleAbsenceRecalculerSemaine();
    ReconstruireBornes();
    grilleChangee_ = true;
    // Uses the midday label remembered from the former grid, so it comes before RemplirMiJournee.
    RecalculerCoupure();
    RemplirMiJournee();
    Redessiner();
}

void TPageGrilleHoraire::ChangerPas(int tag) {
    if (construction_ || tag < 0 || tag > 3) return;
    static constexpr int32_t kPlaces[4] = {1, 2, 4, 6};
    // Choosing the current step again stops here; otherwise the closing would convert data for a
    // grid that has not changed.
    if (kPlaces[tag] == PlacesParHeure() || Refuser()) return;
    GrilleAbsenceLibererCellules(GrilleEcranAbsences());
    ModifierPlacesParHeure(kPlaces[tag]);
    RecalculerPlaces();
    // The length of a place follows the step: an hour of 60 minutes cut in 4 gives 15. Count and
    // length are both set before the bounds are rebuilt.
    ModifierMinutesParPlace(DureeHeure() / kPlaces[tag]);
    ReconstruireBornes();
    RecalculerCoupure();
    RemplirMiJournee();
    VieScolaireEcrans.GrilleAbsenceRecalculerSemaine();
    grilleChangee_ = true;
    Redessiner();
}

void TPageGrilleHoraire::ChangerMiJournee(int entree) {
    if (construction_ || entree < 0 || Refuser()) return;
    ModifierPlaceDemiJournee(entree + 1);
    libelleMiJournee_ = LibelleBorne(entree + 1);
    // Compared with the snapshot, not with the previous choice: moving the cut and then putting it
    // back clears the flag, and the closing has nothing to recount for it.
    coupureChangee_ = PlaceDemiJournee() != instantane_.PlaceMiJournee;
    Ecrire(MarquerHeuresPleines);
    Redessiner();
}

bool TPageGrilleHoraire::Refuser() {
    // True means that the change was refused and the caller must stop. The controls have already
    // moved by then, so they are set back from the stored values, with construction_ on to keep
    // the handlers from taking this for new choices.
    if (!ReseauRefuserChangement()) return false;
    // les contrôles reprennent ce que la base garde
    construction_ = true;
    ComboPremierJour->setCurrentIndex(PremierJourSemaine() == 1 ? 6 : PremierJourSemaine() - 2);
    ComboSequences->setCurrentIndex(HeuresParJour() - 2);
    const int32_t pph = PlacesParHeure();
    BoutonsPas[size_t(pph == 1 ? 0 : pph == 2 ? 1 : pph == 4 ? 2 : 3)]->setChecked(true);
    CaseHeuresPleines->setChecked(Entete.Supplementaires[kMotHeuresPleinesApresMidi] != 0);
    RemplirMiJournee();
    construction_ = false;
    Redessiner();
    return true;
}

void TPageGrilleHoraire::PlacerMiJournee(int place) {
    if (place < 1 || place >= PlacesParJour()) return;
    // la liste suit la barre, et c'est elle qui applique
    ComboMiJournee->setCurrentIndex(place - 1);
}

void TPageGrilleHoraire::ChangerHeuresPleines(bool active) {
    if (construction_ || Refuser()) return;
    Ecrire([&] {
        // The option and the marking go through one Ecrire call, with the option set first, so the
        // full hours are marked again with the new value already in the header.
        Entete.Supplementaires[kMotHeuresPleinesApresMidi] = active ? 1 : 0;
        MarquerHeuresPleines();
    });
    Redessiner();
}

void TPageGrilleHoraire::CliquerCellule(int colonne, int rang) {
    if (!EstAdministrateurEnModification() || colonne < 0 || size_t(colonne) >= jours_.size()) return;
    const int jour = jours_[size_t(colonne)];
    // On an imported grid a closed day cannot be opened from here; on an open day, the half-days
    // can still be switched.
    if ((GeleParametreGrille() && !JoursOuvres()[size_t(jour)]) || Refuser()) return;
    const int demi = rang < PlaceDemiJournee() ? 0 : 1;
    std::array<uint8_t, 14> d = DemiJournees();
    // A reference into the local copy: nothing is stored until the array goes through
    // ModifierDemiJourneesEtablissement.
    uint8_t& drapeau = d[size_t(jour * 2 + demi)];
    bool ouvre = false, avecCahier = false;
    const int32_t rangJour = ConvertirDecalageEnJourOuvre(ConvertirIndiceJourEnDecalage(jour), ouvre);
    // Lessons matter only when an open half-day is about to close on a working day. Those with a
    // lesson diary forbid the closing; the others need a confirmation.
    const bool cours = drapeau && ouvre && ChercherCoursSurDemiJournee(rangJour, demi, avecCahier);
    if (cours) {
        if (avecCahier) {
            AfficherMessage(true, TraduireCle("EcnParametreCahierDeTexteSurDemiJournee"), "", gmInformation, mbOK);
            return;
        }
        if (!Question(TraduireCle("EcnParametreCoursSurDemiJournee"))) return;
    }
    drapeau = drapeau ? 0 : 1;
    // The flag is stored first, then the lessons go, both after the confirmation. Opening the
    // half-day again changes only the flag and does not bring them back.
    ModifierDemiJourneesEtablissement(d);
    // accepté : les cours de la demi-journée partent avec elle
    if (cours) CoursSupprimerDemiJournee(rangJour, demi);
    Redessiner();
}

void TPageGrilleHoraire::CliquerBorne(int n) {
    // un clic qui ne fait que clore une saisie en cours n'en ouvre pas d'autre
    if (TerminerChampSaisieActif(false)) return;
    if (!EstAdministrateurEnModification() || n < 0 || size_t(n) >= Bornes.size()) return;
    QLabel* e = Bornes[size_t(n)];
    std::string texte = LibelleBorne(n);
    // Labels read "08h30" while the input mask expects a colon in third position.
    if (texte.size() == 5) texte[2] = ':';
    TypeToucheDeValidation touche = tvAucune;
    const QRect r = e->geometry();
    // le champ n'accepte qu'une heure lisible : sinon il revient avec ce qui a été tapé
    std::string lu;
    do {
        // False means that the input was given up, and the bound stays as it is. Otherwise the
        // text is read, and if it is not a time the field reopens with it.
        if (!SaisirImageDansRectangle(Grille, TTypeDonnee::tdHeure, vcl::TRect{r.left(), r.top(), r.left() + 44, r.top() + 19},
                                      "99:99", true, false, nullptr, touche, texte))
            return;
    } while (!LireSaisieHeureBorne(texte, lu));
    ModifierBorne(n, lu);
}

bool TPageGrilleHoraire::ModifierBorne(int n, const std::string& saisie) {
    std::string lu;
    if (!LireSaisieHeureBorne(saisie, lu)) return false;
    const int32_t places = PlacesParJour();
    // une saisie blanche ne donne aucune heure : la borne garde la sienne
    if (lu.empty() || lu == LibelleBorne(n) || n < 0 || n > places) return true;
    if (Refuser()) return false;
    const double heure = ConvertirLibelleHeureEnHeure(lu);
    const int32_t m = EnMinutes(heure);
    if (n > 0) {
        // Bounds must stay strictly increasing: between 9h00 and 11h00, 10h15 is accepted but 9h00
        // and 11h00 are not. The last bound has no upper neighbour, so only the lower one limits
        // it.
        if (m <= EnMinutes(HeureBorne(n - 1)) || (n < places && m >= EnMinutes(HeureBorne(n + 1)))) {
            AfficherMessage(true, TraduireCle("EcnParametreGrilleAletreHorsBornes"), "", gmSimple, mbOK);
            return false;
        }
        // Noted before the write, while HeureBorne(n) still gives the former end of the day. The
        // closing uses it for the infirmary visits.
        if (n == places && m < EnMinutes(HeureBorne(n))) finAvancee_ = true;
        Ecrire([&] { ModifierHeurePlace(n, heure); });
        // la liste de la mi-journée montre les heures des bornes
        RemplirMiJournee();
    } else {
        // Losses are measured from the start at opening, not from the present one, because records
        // are shifted just once, at closing. If the day opened at 8h00, went to 9h00 and is now
        // set to 8h30, the question is about a 30-minute move.
        if (const uint8_t pertes = PertesDecalageDebut(instantane_.Debut, heure)) {
            const std::pair<uint8_t, std::string> genres[4] = {
                {kPertePunitions, TraduireCle("EcnParametreGrilleMessagePunition")},
                {kPerteAbsences, TraduireCle("EcnParametreGrilleMessageAbsence")},
                {kPerteRetards, TraduireCle("EcnParametreGrilleMessageRetard")},
                {kPerteInfirmerie, TraduireCle("EcnParametreGrilleMessageInfirmerie")}};
            std::string noms;
            for (const auto& [bit, nom] : genres)
                if (pertes & bit) noms += (noms.empty() ? "" : "/") + nom;
            const std::string q = TraduireCle("EcnParametreGrilleMessageSup") + " " + noms + "\n" +
                                  TraduireCle("EcnParametreGrilleMessageConfirmezVous");
            if (AfficherMessage(true, q, "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return false;
        }
        // A start at or past the second bound cannot stand alone, so the whole day is rebuilt
        // without asking. With a second bound at 9h00, a start of 9h00 rebuilds; 8h30 lets the
        // user choose between moving the day and changing this bound alone.
        const bool repercuter = m >= EnMinutes(HeureBorne(1)) || Question(TraduireCle("EcnParametreGrilleVoulezVousRepercuter"));
        if (repercuter) {
            Ecrire([&] { ConstruireLibellesHeures(heure); });
            // The bounds have moved in time, so the cut is sought again by its label, before
            // RemplirMiJournee replaces that label.
            RecalculerCoupure();
        } else {
            Ecrire([&] { ModifierHeurePlace(0, heure); });
        }
        RemplirMiJournee();
    }
    Redessiner();
    return true;
}

void TPageGrilleHoraire::AppliquerFermeture() {
    // Adapting the records twice would shift them twice, so a second call does nothing. The
    // destructor does not run this method; it has to be called when the page closes.
    if (fermee_) return;
    fermee_ = true;
    if (DemiJournees() != instantane_.DemiJournees) RecompterDemiJourneesAbsences(instantane_.DemiJournees);
    // A moved cut is recounted by itself only if the step and the hours per day were left alone;
    // otherwise the conversion below takes over.
    if (!grilleChangee_ && coupureChangee_) RecompterDemiJourneesApresMiJournee(instantane_.Bloc);
    if (grilleChangee_) {
        // Bloc : minutes par place [0], places par jour [3] de la grille à l'ouverture
        ConvertirPlacesDonneesVieScolaire(instantane_.Bloc[0], instantane_.Bloc[3]);
        VieScolaireEcrans.AdapterGrilleAbsencesEleve();
    }
    // Compared in minutes, so a rebuilt but equal start does not count as a move.
    const bool debutDeplace = EnMinutes(HeureBorne(0)) != EnMinutes(instantane_.Debut);
    if (debutDeplace) {
        SelectionsAbsencesRemplirCreneaux();
        PassagesInfirmerieAjusterALaGrille();
    }
    if (OrigineGrille() != instantane_.Origine) {
        ReinitialiserSemainesCourantes();
        RecalerDonneesSurNouvelleOrigine(instantane_.Origine);
    }
    // Comes after the conversion because the shift is counted in places of the new step. An
    // earlier end of day is handled separately only when the start has not moved.
    if (debutDeplace) DecalerDonneesHoraires(instantane_.Debut, HeureBorne(0));
    else if (finAvancee_) PassagesInfirmerieAvancerFinJournee(HeureBorne(PlacesParJour()));
    const double miJournee = HeureBorne(PlaceDemiJournee());
    // The time is compared, not the place: going from one-hour to 15-minute places can turn place
    // 4 into 16 while midday stays at 12h00, and the visits then have nothing to follow.
    if (EnMinutes(miJournee) != EnMinutes(instantane_.MiJournee)) PassagesInfirmerieSuivreMiJournee(miJournee);
    // The labels are deleted here and the list emptied, so no pointer to them remains; fermee_,
    // set at the top, keeps PoserEtiquettes from making new ones.
    for (QLabel* e : Bornes) delete e;
    Bornes.clear();
}

} // namespace tvl
