/*
 * Works out where the blocks of a miniature report card go and paints them. DisposerApercu turns a
 * template and a size into rectangles and visibility flags without touching the widget.
 * TApercuBulletin keeps a copy of the template and the last layout, redoes the layout when either
 * the template or the size changes, and paintEvent reads only that stored state. Colouring and the
 * establishment's text and logo affect painting alone, so their setters ask for a repaint and
 * leave the layout as it is. Until RafraichirApercu has been called once, only the background is
 * painted.
 */
#include "marks/modeles/ApercuBulletin.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>

#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

// The value has no alpha byte; QColor built from a QRgb ignores alpha, so the fill is opaque all
// the same.
constexpr QRgb kJauneApercu = 0xFFFF80; // the lit block
constexpr int kBaseServices = 60, kBaseServicesSansAppreciation = 90, kSousColonne = 12, kColonneMoyenne = 14;

// Rounds to nearest, where a plain cast would cut the fraction off: 74.6 gives 75, not 74.
int Arrondi(double v) { return int(std::lround(v)); }

// Indexed by BlocApercu, so the order must follow the enum. The first entry is null because the
// establishment block shows its own text; paintEvent tests for that block before it translates a
// key. A block added to the enum without a key here would leave a null pointer at the end.
const char* kClesBlocs[kNombreBlocsApercu] = {
    nullptr, "EcnModelesBulletinsMaquetteNomEleve", "EcnModelesBulletinsMaquetteClasse", "EcnModelesBulletinsMaquetteResp",
    "EcnModelesBulletinsMaquetteMat", "EcnModelesBulletinsMaquetteMoyennes", "EcnModelesBulletinsMaquetteAppreciations",
    "EcnModelesBulletinsMaquetteMoyGene", "EcnModelesBulletinsMaquetteOrientations", "EcnModelesBulletinsMaquetteASSR",
    "EcnModelesBulletinsMaquetteB2I", "EcnModelesBulletinsMaquetteAFPS", "EcnModelesBulletinsMaquetteAppConseil",
    "EcnModelesBulletinsMaquetteVieScolaire", "EcnModelesBulletinsMaquetteCommentaires", "EcnModelesBulletinsMaquetteSignataire"};

} // namespace

bool VieScolaireImprimee(const Bulletin& r) { return r.AbsencesVieScolaire || r.RetardsVieScolaire || r.Pied[6].Affichee; }
// Entry 0 is not looked at: a template with only that one set gets no guidance block and no extra
// footer unit.
bool OrientationsImprimees(const Bulletin& r) { return r.Orientations[1] || r.Orientations[2] || r.Orientations[3] || r.Orientations[4]; }

// Without the base's header both flags are ignored: (false, false, true) gives the text and no
// logo.
ContenuEtablissement ContenuBlocEtablissement(bool enTeteParametres, bool afficherTexte, bool afficherLogo) {
    ContenuEtablissement c;
    c.Texte = !enTeteParametres || afficherTexte;
    c.Logo = enTeteParametres && afficherLogo;
    return c;
}

void TApercuBulletin::DefinirEtablissement(const QString& texte, bool montrerTexte, const QImage& logo, int cote) {
    texteEntete_ = texte;
    montrerTexte_ = montrerTexte;
    logo_ = logo;
    cote_ = cote;
    update();
}

// Relies on the enum listing the header blocks first, then the body's, then the footer's; a new
// block must be inserted within its own part's run. Numbers outside the enum give -1.
int PartieDuBloc(int bloc) {
    if (bloc < 0) return -1;
    if (bloc <= kBlocAdresse) return 0;
    if (bloc <= kBlocMoyenneGenerale) return 1;
    return bloc < kNombreBlocsApercu ? 2 : -1;
}

// The height less 20 pixels is split into 20 units. For a height of 420 a unit is 20 pixels; a
// portrait card with address, school life and signatory has 4 header, 14 body and 2 footer units.
// The header is then 75 high from 5, the body 280 from 85 and the footer 50 from 370, ending at
// 420. Sizes too small are clamped to zero rather than going negative.
DispositionApercu DisposerApercu(const Bulletin& r, QSize taille) {
    DispositionApercu d;
    const int W = std::max(0, taille.width() - 10);
    const double U = std::max(0, taille.height() - 20) / 20.0;
    const bool portrait = r.Portrait != 0;
    const bool vs = VieScolaireImprimee(r), orient = OrientationsImprimees(r);
    const bool attest = r.ASSR || r.B2I || r.AFPS;
    const bool resp = r.FonctionImprimee != 0;
    d.UnitesEntete = r.AdresseResponsable ? 4 : 3;
    d.UnitesPied = portrait ? 1 + (vs && resp ? 1 : 0) + (orient ? 1 : 0) + (attest ? 1 : 0) : 2 + (orient ? 1 : 0);
    d.UnitesCorps = 20 - d.UnitesEntete - d.UnitesPied;
    d.Entete = QRect(5, 5, W, Arrondi((d.UnitesEntete - 0.25) * U));
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get past it and 5
    // more for the gap.
    d.Corps = QRect(5, d.Entete.bottom() + 1 + 5, W, Arrondi(d.UnitesCorps * U));
    d.Pied = QRect(5, d.Corps.bottom() + 1 + 5, W, Arrondi(d.UnitesPied * U + 10));

    // header
    const QRect& e = d.Entete;
    const bool adresse = r.AdresseResponsable != 0;
    if (portrait) {
        d.Blocs[kBlocEtablissement] = QRect(e.x(), e.y(), e.width() / 2, e.height() / 2);
        // The right-hand block takes the width less the left half, so an odd pixel is not lost:
        // 391 splits into 195 and 196.
        d.Blocs[kBlocEleve] = QRect(e.x() + e.width() / 2, e.y(), e.width() - e.width() / 2, e.height() / 2);
        const int lc = adresse ? e.width() / 2 : e.width();
        d.Blocs[kBlocClasse] = QRect(e.x(), e.y() + e.height() / 2, lc, e.height() - e.height() / 2);
        d.Blocs[kBlocAdresse] = QRect(e.x() + lc, e.y() + e.height() / 2, e.width() - lc, e.height() - e.height() / 2);
    } else {
        const int n = adresse ? 3 : 2;
        const int l = e.width() / n;
        d.Blocs[kBlocEtablissement] = QRect(e.x(), e.y(), l, e.height() / 2);
        d.Blocs[kBlocEleve] = QRect(e.x() + l, e.y(), l, e.height() / 2);
        d.Blocs[kBlocAdresse] = QRect(e.x() + 2 * l, e.y(), e.width() - 2 * l, e.height() / 2);
        d.Blocs[kBlocClasse] = QRect(e.x(), e.y() + e.height() / 2, e.width(), e.height() - e.height() / 2);
    }
    d.Visibles[kBlocEtablissement] = d.Visibles[kBlocEleve] = d.Visibles[kBlocClasse] = true;
    d.Visibles[kBlocAdresse] = adresse;

    // body
    const QRect& c = d.Corps;
    d.ColonnesAppreciation = (r.Professeurs[0].Affichee ? 1 : 0) + (r.Professeurs[1].Affichee ? 1 : 0) + (r.Professeurs[2].Affichee ? 1 : 0);
    const int hColonnes = r.MoyenneGenerale ? c.height() * 9 / 10 : c.height();
    // Fixed widths in pixels, whatever the size of the preview. With appraisals and two of these
    // fields at 1, the subjects take 60 + 24 = 84; three average columns take 42, and in a body
    // 390 wide the appraisals get the remaining 264.
    int ls = (d.ColonnesAppreciation ? kBaseServices : kBaseServicesSansAppreciation) +
             kSousColonne * (r.HeuresHebdomadaires + r.Coefficients + r.NombreNotes);
    int lm = kColonneMoyenne * (r.PointsObtenus + r.MoyenneEleve + r.MoyenneClasse + r.MoyennesExtremes + r.MoyennesPeriodesPrecedentes +
                                r.MoyenneAnnuelle + r.Evolution + r.Rang);
    ls = std::min(ls, c.width());
    // The subjects are served first and the averages get at most what is left, which keeps the
    // appraisals' width from going negative.
    lm = std::min(lm, c.width() - ls);
    const int la = d.ColonnesAppreciation ? c.width() - ls - lm : 0;
    // The base of 90 is therefore only the minimum kept for the subjects: in a body 150 wide,
    // eight average columns want 112 but are cut to 60.
    if (!d.ColonnesAppreciation) ls = c.width() - lm; // the subjects widen into the appraisals' room
    d.Blocs[kBlocServices] = QRect(c.x(), c.y(), ls, hColonnes);
    d.Blocs[kBlocMoyennes] = QRect(c.x() + ls, c.y(), lm, hColonnes);
    d.Blocs[kBlocAppreciations] = QRect(c.x() + ls + lm, c.y(), la, hColonnes);
    // Without a general average the columns take the full height, and the clamp brings this strip
    // to zero instead of -5.
    d.Blocs[kBlocMoyenneGenerale] = QRect(c.x(), c.y() + hColonnes + 5, c.width(), std::max(0, c.height() - hColonnes - 5));
    d.Visibles[kBlocServices] = true;
    d.Visibles[kBlocMoyennes] = lm > 0;
    d.Visibles[kBlocAppreciations] = la > 0;
    d.Visibles[kBlocMoyenneGenerale] = r.MoyenneGenerale != 0;

    // footer: the guidance and the certificates first, then the zones
    const QRect& p = d.Pied;
    int y = p.y();
    if (orient) {
        d.Blocs[kBlocOrientations] = QRect(p.x(), y, p.width(), p.height() / 3);
        y += p.height() / 3;
    }
    // Certificates stack downwards, 15 pixels each; y moves only for those printed, so a missing
    // one leaves no hole. A hidden one keeps its empty rectangle.
    for (int b : {kBlocASSR, kBlocB2I, kBlocAFPS}) {
        const bool v = b == kBlocASSR ? r.ASSR : b == kBlocB2I ? r.B2I : r.AFPS;
        d.Visibles[b] = v;
        if (!v) continue;
        d.Blocs[b] = QRect(p.x(), y, p.width(), 15);
        y += 15;
    }
    const int reste = std::max(0, p.bottom() + 1 - y);
    const bool commentaires = r.Pied[3].Affichee || r.Pied[4].Affichee || r.Pied[5].Affichee;
    if (portrait) {
        const int demi = p.width() / 2;
        const int hc = resp ? reste / 2 : reste;
        d.Blocs[kBlocCommentaires] = QRect(p.x() + demi, y, p.width() - demi, hc);
        d.Blocs[kBlocSignataire] = QRect(p.x() + demi, y + hc, p.width() - demi, reste - hc);
        if (vs) {
            d.Blocs[kBlocVieScolaire] = QRect(p.x(), y, demi, reste / 2);
            d.Blocs[kBlocConseil] = QRect(p.x(), y + reste / 2, resp ? demi : p.width(), reste - reste / 2);
        } else {
            d.Blocs[kBlocConseil] = QRect(p.x(), y, resp ? demi : p.width(), reste);
        }
    } else {
        const int tiers = p.width() / 3;
        // Thirds given to the council: 3 when it is alone, 1 when comments stand beside a
        // school-life or signatory column, 2 otherwise.
        const int h = !commentaires && !vs && !resp ? 3 : (commentaires && (vs || resp)) ? 1 : 2;
        d.Blocs[kBlocConseil] = QRect(p.x(), y, h * tiers, reste);
        const int lcom = !vs && !resp ? 2 * tiers : tiers;
        d.Blocs[kBlocCommentaires] = QRect(p.x() + h * tiers, y, lcom, reste);
        // The last column runs to the footer's right edge and absorbs the rounding: a width of 400
        // has thirds of 133 and a last column of 134.
        const int x3 = p.x() + 2 * tiers;
        if (vs) {
            d.Blocs[kBlocVieScolaire] = QRect(x3, y, p.right() + 1 - x3, reste / 2);
            d.Blocs[kBlocSignataire] = QRect(x3, y + reste / 2, p.right() + 1 - x3, reste - reste / 2);
        } else {
            d.Blocs[kBlocSignataire] = QRect(x3, y, p.right() + 1 - x3, reste);
        }
    }
    d.Visibles[kBlocOrientations] = orient;
    d.Visibles[kBlocConseil] = true;
    d.Visibles[kBlocVieScolaire] = vs;
    d.Visibles[kBlocCommentaires] = commentaires;
    d.Visibles[kBlocSignataire] = resp;
    return d;
}

TApercuBulletin::TApercuBulletin(QWidget* parent) : QWidget(parent) {
    setObjectName("VyxPanelApercu");
    setAutoFillBackground(false);
}

// The copy must be made before the layout, and charge_ set so that later resizes lay out again
// from it.
void TApercuBulletin::RafraichirApercu(const Bulletin& r) {
    r_ = r;
    charge_ = true;
    d_ = DisposerApercu(r_, size());
    update();
}

// A block turns yellow only if it belongs to the part given as onglet; one from another part stays
// in the button colour.
void TApercuBulletin::Colorer(int onglet, int bloc) {
    onglet_ = onglet;
    bloc_ = bloc;
    update();
}

// No update() is needed, since Qt repaints a resized widget itself.
void TApercuBulletin::resizeEvent(QResizeEvent*) {
    if (charge_) d_ = DisposerApercu(r_, size());
}

void TApercuBulletin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor face = palette().color(QPalette::Button);
    p.fillRect(rect(), face.darker(115));
    if (!charge_) return;
    QFont f = font();
    f.setPointSize(7);
    p.setFont(f);
    for (int b = 0; b < kNombreBlocsApercu; ++b) {
        // Both tests are needed: a hidden block may have been given a rectangle, and a visible one
        // may have shrunk to nothing.
        if (!d_.Visibles[size_t(b)] || d_.Blocs[size_t(b)].isEmpty()) continue;
        const QRect r = d_.Blocs[size_t(b)].adjusted(1, 1, -1, -1);
        QColor fond = face;
        if (PartieDuBloc(b) == onglet_) fond = b == bloc_ ? QColor(kJauneApercu) : QColor(Qt::white);
        p.fillRect(r, fond);
        p.setPen(Qt::gray);
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence the
        // reduction that keeps the border on the fill.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        QString t = b == kBlocEtablissement ? texteEntete_ : win::ToQString(TraduireCle(kClesBlocs[b]));
        if (b == kBlocServices && !r_.Portrait) t = win::ToQString(TraduireCle("EcnModelesBulletinsMaquetteMatieres"));
        if (b == kBlocAppreciations) {
            // the shown columns share the width
            const int n = std::max(1, d_.ColonnesAppreciation);
            const char* lettres[3] = {"A", "B", "C"};
            int k = 0;
            for (int i = 0; i < 3; ++i) {
                if (!r_.Professeurs[i].Affichee) continue;
                const QRect col(r.x() + k * r.width() / n, r.y() + 12, r.width() / n, r.height() - 12);
                p.drawRect(col.adjusted(0, 0, -1, -1));
                p.drawText(col, Qt::AlignHCenter | Qt::AlignTop, lettres[i]);
                // k counts the columns drawn while i keeps the letter: with the first and third
                // shown, "C" goes in the second slot of two.
                ++k;
            }
        }
        if (b == kBlocServices) {
            const QString matiere = win::ToQString(TraduireCle("TvlConstMatiere"));
            // the teacher under each subject, shorter in a small window
            const QString enseignant = win::ToQString(TraduireCle(grande_ ? "TvlConstEnseignant" : "EcnModelesBulletinsEns"));
            // Five sample subjects share the height under a 16-pixel caption. At height 18 the row
            // height is raised from 0 to 1, and the loop's test then stops after two rows.
            const int h = std::max(1, (r.height() - 16) / 5);
            for (int i = 0; i < 5 && 16 + (i + 1) * h <= r.height(); ++i) {
                const QRect ligne(r.x() + 3, r.y() + 16 + i * h, r.width() - 4, h);
                p.drawText(ligne, Qt::AlignLeft | Qt::AlignTop, matiere + " " + QString::number(i + 1));
                if (r_.Professeurs_) p.drawText(ligne.adjusted(0, 15, 0, 0), Qt::AlignLeft | Qt::AlignTop, enseignant);
            }
        }
        // Replaces the caption chosen above once the block is too narrow for the long one.
        if (b == kBlocAppreciations && r.width() <= 134) t = win::ToQString(TraduireCle("EcnModelesBulletinsMaquetteAppreciationsAbrege"));
        if (b == kBlocEtablissement) {
            // the logo at the left, the text 8 pixels after it
            int x = r.x() + 8;
            if (!logo_.isNull()) {
                // The image is stretched to a square of side cote_, whatever its own proportions.
                p.drawImage(QRect(r.x() + 3, r.y() + 3, cote_, cote_), logo_);
                x = r.x() + 3 + cote_ + 8;
            }
            if (montrerTexte_) p.drawText(QRect(x, r.y() + 1, r.right() - x, r.height() - 2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
            // The text has already been drawn beside the logo, or deliberately left out, so the
            // common caption below must be skipped.
            continue;
        }
        if (b == kBlocEleve && r_.Photo) {
            // the pupil's photo at the right of his block
            const int h = std::max(8, r.height() - 6);
            // Three wide by four high: in a block 40 high the photo is 34 high and 25 wide, 3
            // pixels from the edge.
            const QRect photo(r.right() - h * 3 / 4 - 3, r.y() + 3, h * 3 / 4, h);
            p.fillRect(photo, QColor(0xC8, 0xC8, 0xD8));
            p.drawRect(photo);
        }
        p.drawText(r.adjusted(3, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
    }
}

} // namespace tvl
