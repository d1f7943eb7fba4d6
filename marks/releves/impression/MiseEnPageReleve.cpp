// One page of a transcript copy, drawn whole from the page's first data row: the establishment's
// name, the recipient's address (in the envelope window when asked), the pupil's identity, the table
// of subjects, marks and appraisals, the footer appraisal on the copy's last page and the legend.
// Texts that do not fit are cut with "." or printed smaller; only appraisals are wrapped.
#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "basefile/EnteteBase.h"
#include "foundation/DateHeure.h"
#include "marks/releves/impression/ImpressionReleve.h"
#include "objectdb/Traduction.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "print/device/DestinatairesBulletin.h"
#include "print/device/EnTeteEtablissement.h"
#include "print/engine/VclQrBande.h"
#include "print/options/ParamImpBulletin.h"
#include "tables/notes/DonneesReleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

namespace {

using namespace vcl;

// Laid behind the date of a test whose period code is 0. The three components are equal, so the
// byte order of a TColor makes no difference.
constexpr TColor kGrisDateMiseEnPageReleve = 0xE1E1E1;
// Fills the upright strip that names a grouping of subjects, left of the subject cells.
constexpr TColor kGrisRegroupement = 0xE2E2E2;

// The colour of a transcript's period code (1 to 3 the trimesters, 4 and 5 the semesters).
bool EstCodePeriodeReleve(uint32_t p) { return p >= 1 && p <= 5; }
// Codes 1, 2, 3 give indexes 0, 1, 2 and codes 4, 5 start again at 0, 1, so the first semester
// shares the first trimester's colour. Code 0 falls on index 0 and anything above the range is
// held at 2, which keeps the array access within three entries.
TColor CouleurPeriodeReleve(uint32_t p) {
    const size_t i = p >= 4 ? p - 4 : p >= 1 ? p - 1 : 0;
    return TColor(AffichagePeriodes.Couleurs[std::min<size_t>(i, 2)]);
}

// A period coefficient in 256ths, "2,00".
std::string TexteCoefficientPeriode(int16_t c) {
    // The fraction is truncated, not rounded: 384 gives 128 * 100 / 256 = 50, hence "1,50"; 341
    // gives 85 * 100 / 256 = 33, hence "1,33". Below 10 a zero is put in front, so 264 reads
    // "1,03" and not "1,3".
    const int centiemes = int(c % 256) * 100 / 256;
    return std::to_string(c / 256) + "," + (centiemes < 10 ? "0" : "") + std::to_string(centiemes);
}

// Trims blanks at both ends. A text of blanks alone comes back empty, which lets the callers test
// an address part or a name with empty() and skip its line.
std::string RognerMiseEnPageReleve(std::string s) {
    const auto d = s.find_first_not_of(" \t\r\n");
    if (d == std::string::npos) return std::string();
    const auto f = s.find_last_not_of(" \t\r\n");
    return s.substr(d, f - d + 1);
}

// Draws the four sides in black. Where a cell is also filled, the frame has to come after the
// fill, which would cover it.
void CadreMiseEnPageReleve(TCanvas& c, const TRect& r) { TQRVCLBande::TracerBordsCellule(c, r, bcGauche | bcBas | bcDroite | bcHaut, clBlack); }

// A single line cut with "." to the rectangle's width.
void EcrireMiseEnPageReleve(TCanvas& c, const TRect& r, std::string texte, uint32_t format) {
    // Text and rectangle are local copies, so the cutting and the drawing leave the caller's
    // rectangle as it was. DT_SINGLELINE is also what makes DT_VCENTER effective, and DT_NOPREFIX
    // prints an "&" in a name as it stands.
    TRect z = r;
    TQRVCLBande::TronquerTexte(texte, c, z, ".", z.Width());
    c.DrawText(texte, z, format | DT_SINGLELINE | DT_NOPREFIX);
}

// The font lowered until the word-wrapped text fits the rectangle, not below 4 points.
void EcrireReplie(TCanvas& c, const TRect& r, const std::string& texte) {
    // Kept so that the reduction lasts for this one text: the next appraisal starts again from the
    // caller's size.
    const int taille = c.Font.Size();
    for (;;) {
        // DT_CALCRECT draws nothing and rewrites the rectangle it is given, so each pass measures
        // in a fresh copy. The width is checked as well as the height because a single word longer
        // than the line is not broken and widens the result.
        TRect mesure = r;
        c.DrawText(texte, mesure, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
        if ((mesure.Height() <= r.Height() && mesure.Width() <= r.Width()) || c.Font.Size() <= 4) break;
        // One point at a time, from the caller's size down. At 4 points the loop stops whether or
        // not the text fits, and it is drawn at that size.
        c.Font.SetSize(c.Font.Size() - 1);
    }
    TRect z = r;
    c.DrawText(texte, z, DT_WORDBREAK | DT_LEFT | DT_TOP | DT_NOPREFIX);
    c.Font.SetSize(taille);
}

// The establishment's header block: its logo in a 252 x 84 box scaled to the area, its frame, its
// five lines in their own fonts, each cut at its end to the text area's width.
void DessinerEnteteEtablissementReleve(TCanvas& c, const TRect& zone) {
    const TEnTeteEtablissement t = EnTeteBaseCourante();
    // The lines below change name, size and style, so the whole font is copied here and put back
    // at the end.
    const TFont ancienne = [&] {
        TFont f;
        f.Assign(c.Font);
        return f;
    }();
    // Starts empty at the area's corner; it gets a size only when the logo is shown, and the text
    // placement reads it only in that case.
    TRect logo{zone.Left, zone.Top, zone.Left, zone.Top};
    if (t.AfficherLogo()) {
        // Proportional to the area and rounded to the nearest unit: a logo 84 wide in an area 770
        // wide gives 84 * 770 / 252 = 256.67, so 257. Width and height are scaled separately, each
        // by its own side of the area.
        logo.Right = zone.Left + int(double(t.LargeurLogo()) * zone.Width() / TEnTeteEtablissement::kLargeurCadre + 0.5);
        logo.Bottom = zone.Top + int(double(t.HauteurLogo()) * zone.Height() / TEnTeteEtablissement::kHauteurCadre + 0.5);
        const QImage image = LogoEtablissement();
        // A logo that cannot be loaded is skipped, but its rectangle still pushes the text aside
        // below, so the layout stays the same with or without the image.
        if (!image.isNull() && !logo.Empty()) c.StretchDraw(logo, image);
    }
    if (t.AfficherCadre()) CadreMiseEnPageReleve(c, zone);
    if (t.AfficherTexte()) {
        TRect texte = zone;
        if (t.AfficherLogo()) {
            if (t.TexteADroite()) texte.Left = logo.Right;
            else texte.Top = logo.Bottom;
        }
        const uint32_t alignement = t.Alignement() == 1 ? DT_CENTER : t.Alignement() == 2 ? DT_RIGHT : DT_LEFT;
        // y is relative to the top of the text area and starts with a margin of at most 10 device
        // units.
        int y = std::min(10, texte.Height());
        for (int i = 0; i < TEnTeteEtablissement::kNombreLignes; ++i) {
            std::string ligne = t.Ligne(i);
            // An empty line takes no height; the following ones move up.
            if (ligne.empty()) continue;
            c.Font.SetName(i == 0 ? t.NomPolice1() : t.NomPolice2());
            // A size of 0 keeps the one in force, that is the previous line's, or the caller's for
            // the first line.
            if (t.Taille(i) > 0) c.Font.SetSize(t.Taille(i));
            c.Font.SetStyle(ConvertirStyleLigneEnTete(t.Style(i)));
            while (!ligne.empty() && c.TextWidth(ligne) > texte.Width()) ligne.pop_back();
            // A line cut down to nothing still gets a height, measured on "X".
            const int h = c.TextHeight(ligne.empty() ? "X" : ligne);
            // The first line that would pass the bottom ends the block: neither it nor the ones
            // after it are drawn.
            if (y + h > texte.Height()) break;
            TRect r{texte.Left, texte.Top + y, texte.Right, texte.Top + y + h};
            c.DrawText(ligne, r, alignement | DT_SINGLELINE | DT_NOPREFIX);
            y += h;
        }
    }
    c.Font.Assign(ancienne);
}

} // namespace

// The page is laid out downwards, then across. The header, address and identity blocks push
// basBlocs down, the table starts three lines below it, and x0 then moves right as each column is
// drawn. Positions are counted in L, the height of one text line. Many helpers read the context's
// current line rather than a parameter, so the code moves to a line just before calling them.
void TFicheImpNotesReleve::DessinerPageReleve(TQRVCLBande& bande, TCanvas& canvas, const TRect& rect) {
    const PageCopieReleve page = EnregistrementCourant<PageCopieReleve>(pages_);
    TQRVCLReport& r = QRVCLReport1;
    const report::ReportPrinter& imp = r.Imprimante();
    // XSize is given tenths of a millimetre: 77 mm is passed as 770.
    auto mmX = [&](double mm) { return imp.XSize(mm * 10); };
    // Both are taken before the moves below, which change the current pupil and class that the
    // name, regime and teacher calls read.
    TPositionSauvee pe(UniteEleves().Table()), pc(UniteClasses().Table());
    if (!StockageAllerAuRecord(UniteEleves().Table(), page.Eleve)) return;
    // A copy without a class has 0 here. Each later use of the current class tests page.Classe
    // first, since the class table has then not been moved for this page.
    if (page.Classe) StockageAllerAuRecord(UniteClasses().Table(), page.Classe);
    // Releve counts from 1, with 0 for none, so both ends are checked before the index is lowered
    // by one.
    if (page.Releve == 0 || page.Releve > calcules_.size()) return;
    // Taken by reference: the current line and current mark move inside this context while the
    // page is drawn.
    ContexteReleve& x = calcules_[page.Releve - 1];
    dernierDessine_ = page.Releve;
    const MaquetteReleve& m = x.Maquette;
    const TypeImpParametresReleve& o = ImpParametresReleve;
    // The page's base size. Sizes below are expressed from it (one more for the name, one or two
    // less for small texts) and it is set again after each change and at the end.
    const int taillePage = canvas.Font.Size();
    // The band's height serves as the height of one text line, with a floor of 1 so that rows
    // never collapse to nothing.
    const int L = std::max(rect.Height(), 1);
    // A mark cell can stack a comment, a date, a coefficient or scale, and the mark itself. Three
    // of these fit the usual three-line row; a fourth line is added when they are all present, or
    // when appraisals are shown and need the room. With L = 40 a row is 120 or 160 high. A change
    // to the stacking in the mark cells has to be matched here.
    const bool extra = m.AfficherAppreciations || (m.AfficherDate && m.AfficherCommentaire &&
                                                   ((m.AfficherCoefficients && x.AvecCoefficientDifferent) || x.AvecBaremeDifferent));
    // Also decides whether the cells show their "(...)" line, so that line and its explanation at
    // the foot appear together.
    const bool legende = (m.AfficherCoefficients && x.AvecCoefficientDifferent) || x.AvecBaremeDifferent;
    const int R = (3 + (extra ? 1 : 0)) * L;
    const int gauche = r.DonnerGaucheZone(), droite = r.DonnerDroiteZone();
    // One line is held back at the bottom for the legend, which is drawn from basCorps downwards.
    const int basCorps = r.DonnerBasCorps() - (legende ? L : 0);
    const TRect zone{gauche, rect.Top, droite, basCorps};
    // White is the resting state of the brush: each coloured fill further down sets it back.
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FillRect(zone);
    canvas.TransparentText = true;
    canvas.Font.SetColor(clBlack);
    // Header, address, photo and the detailed identity appear on this page only. Continuation and
    // annexe pages carry just the name and the class above the table.
    const bool premiere = page.PremiereLigne == 0 && page.Annexe == 0;
    const bool enveloppe = enveloppe_;

    // establishment, address, identity
    int basBlocs = zone.Top;
    // The room left for the identity. The header and the address each take their part from it; its
    // bottom is not used, since the text lines advance on their own.
    TRect identite{zone.Left, zone.Top, zone.Right, zone.Top};
    if (premiere && m.AfficherEnteteEtablissement) {
        // 77 mm wide and 25 mm high. On a portrait page with an address the identity goes under
        // this block, the address taking the right side; otherwise it goes beside it.
        const TRect e{zone.Left, zone.Top, zone.Left + mmX(77), zone.Top + imp.YSize(250)};
        DessinerEnteteEtablissementReleve(canvas, e);
        basBlocs = std::max(basBlocs, e.Bottom);
        if (r.PageOrientation == report::Orientation::Portrait && m.AfficherAdresse) identite.Top = e.Bottom + L;
        else identite.Left = e.Right + L;
    }
    if (premiere && m.AfficherAdresse && page.Genre != kGenreEtablissement) {
        TRect fenetre;
        if (enveloppe) {
            // From 90 to 190 mm across and 35 to 80 mm down, through XPos and YPos and not from
            // the zone, so that the address stays behind the envelope's window whatever else the
            // page shows.
            fenetre = TRect{imp.XPos(900), imp.YPos(350), imp.XPos(1900), imp.YPos(800)};
            canvas.Font.SetSize(10);
            if (o.AvecCadre) CadreMiseEnPageReleve(canvas, fenetre);
        } else {
            // The right-hand 100 mm, but starting no nearer than 80 mm from the left, which keeps
            // clear of the 77 mm header. In a zone of 190 mm it starts at 90; in one of 170 mm it
            // would start at 70 and is held at 80.
            fenetre = TRect{std::max(zone.Right - mmX(100), zone.Left + mmX(80)), zone.Top, zone.Right, zone.Top + 4 * L};
        }
        TRect texte = fenetre;
        if (enveloppe) {
            texte.Left += mmX(10);
            texte.Top += imp.YSize(100);
        }
        const AdresseDestinataire a = ConstruireAdresseDestinataire(page.Genre, !m.AfficherPrenomNom);
        const int taille = canvas.Font.Size();
        // The reductions add up: the font left by one text is the starting point for the next, and
        // the whole address is then printed at the final size. The street lines are not measured
        // here; if too long they are cut when written. The work is done on a copy so that the
        // address keeps its full text.
        for (const std::string* t : {&a.LigneNom1, &a.LigneNom2, &a.CodePostalVille}) {
            std::string s = *t;
            TQRVCLBande::ReduirePoliceTexte(canvas, s, texte.Width(), 3);
        }
        // The first name line, the first street line and the town are always added, and keep their
        // row even when blank. The others take a row only when they hold something.
        std::vector<std::string> lignes{a.LigneNom1};
        if (!a.LigneNom2.empty()) lignes.push_back(a.LigneNom2);
        lignes.push_back(RognerMiseEnPageReleve(a.Adresse1));
        if (!RognerMiseEnPageReleve(a.Adresse2).empty()) lignes.push_back(RognerMiseEnPageReleve(a.Adresse2));
        if (!RognerMiseEnPageReleve(a.Adresse3et4).empty()) lignes.push_back(RognerMiseEnPageReleve(a.Adresse3et4));
        lignes.push_back(a.CodePostalVille);
        if (ImprimerPays && !RognerMiseEnPageReleve(a.Pays).empty()) lignes.push_back(RognerMiseEnPageReleve(a.Pays));
        int y = texte.Top;
        // In the window the font is set to 10 points whatever the page's size, so its height may
        // exceed L; the larger of the two prevents lines from overlapping.
        const int pas = std::max(L, canvas.TextHeight("X"));
        for (const std::string& l : lignes) {
            EcrireMiseEnPageReleve(canvas, TRect{texte.Left, y, texte.Right, y + pas}, l, DT_LEFT);
            y += pas;
        }
        canvas.Font.SetSize(taille);
        // With an envelope the whole window counts, even if the address is short; without one, the
        // block ends after the last line written.
        basBlocs = std::max(basBlocs, enveloppe ? fenetre.Bottom : y);
        // Leaves a gap of one line height before the address. With an envelope the identity is
        // narrowed only if it would otherwise reach the window.
        if (!enveloppe || fenetre.Left - L < identite.Right) identite.Right = std::min(identite.Right, fenetre.Left - L);
    }
    {
        // the photo box at the block's top-left on a first page, its text to its right
        int basPhoto = identite.Top;
        TRect texte = identite;
        if (premiere && m.AfficherPhotoEleve) {
            // A box of 20 by 25 mm, reserved whether or not a photo is found: the text is shifted
            // right in both cases, only the image and its frame depend on the file.
            const TRect boite{identite.Left, identite.Top, identite.Left + mmX(20), identite.Top + mmX(25)};
            const QImage photo = PhotoEleveChargerJPEG(page.Eleve);
            if (!photo.isNull() && photo.width() > 0 && photo.height() > 0) {
                // The smaller ratio keeps the proportions and fits both sides. A 300 x 400 photo
                // in a 200 x 250 box gives min(0.667, 0.625) = 0.625, hence 187 x 250, placed 6
                // units from the left to centre it.
                const double k = std::min(double(boite.Width()) / photo.width(), double(boite.Height()) / photo.height());
                const int w = std::max(1, int(photo.width() * k)), h = std::max(1, int(photo.height() * k));
                const int gx = boite.Left + (boite.Width() - w) / 2, gy = boite.Top + (boite.Height() - h) / 2;
                canvas.StretchDraw(TRect{gx, gy, gx + w, gy + h}, photo);
                CadreMiseEnPageReleve(canvas, boite);
            }
            texte.Left = boite.Right + mmX(2);
            basPhoto = boite.Bottom;
        }
        int y = texte.Top;
        // Writes one line and moves y down by L, even for an empty text. The second argument is an
        // absolute left edge for indented lines; -1 stands for the block's own left.
        auto ligne = [&](const std::string& t, int gauche = -1) {
            EcrireMiseEnPageReleve(canvas, TRect{gauche < 0 ? texte.Left : gauche, y, texte.Right, y + L}, t, DT_LEFT);
            y += L;
        };
        std::string nom;
        FormaterNomEleveCourant(3, nom);
        canvas.Font.SetSize(taillePage + 1);
        canvas.Font.SetStyle(fsBold);
        ligne(nom);
        canvas.Font.SetStyle(0);
        std::string classe;
        // Without a class the text stays empty but its line is still taken, so what follows keeps
        // its place.
        if (page.Classe) LireNomClasseCourante(classe);
        ligne(classe);
        canvas.Font.SetSize(taillePage);
        if (premiere) {
            const Eleve& e = EleveCourant();
            if (m.AfficherNoNational) ligne(TraduireCle("EcnImpNotesReleveNoNational") + " : " + e.NumeroNational.Texte());
            if (m.AfficherRegime) {
                std::string regime;
                LireRegimeEleveCourant(false, false, regime);
                ligne(regime.empty() ? TraduireCle("EcnImpNotesReleveSansRegime") : regime);
            }
            // 0 means no previous establishment. The table's position is saved around the move,
            // and the line is written only if a name was found.
            if (m.AfficherEtabPrecedent && e.DernierEtablissement) {
                TTableStockage* te = UniteEtablissements().Table();
                TPositionSauvee garde(te);
                std::string etablissement;
                if (te && StockageAllerAuRecord(te, e.DernierEtablissement)) FormaterNomEtablissementCourant(false, etablissement);
                if (!RognerMiseEnPageReleve(etablissement).empty()) ligne(TraduireCle("EcnImpNotesReleveEtabPrecedent") + " : " + etablissement);
            }
            if (m.AfficherProfPrincipal && page.Classe && ClasseCourante().ProfPrincipal) {
                // a line further down; the second main teacher under the first, or both under the
                // label when they do not fit beside it
                y += L;
                const Classe& k = ClasseCourante();
                const std::string t1 = FormaterNomProfesseur(k.ProfPrincipal, true, 3);
                const std::string t2 = k.ProfPrincipal2 ? FormaterNomProfesseur(k.ProfPrincipal2, true, 3) : std::string();
                const int largeur = texte.Width();
                if (!t2.empty()) {
                    const std::string titre = TraduireCle("EcnImpNotesReleveProfesseursPrincipaux");
                    const int apres = canvas.TextWidth(titre) + canvas.TextWidth(" ");
                    // The second name must fit to the right of the label, with the width of an "i"
                    // to spare. With a label of 300, a space of 10 and 600 available, it may take
                    // 285: a second name of 290 sends both under the label although the first, at
                    // 290, would just fit.
                    if (canvas.TextWidth(titre + " " + t1) > largeur || canvas.TextWidth(t2) > largeur - apres - canvas.TextWidth("i")) {
                        ligne(titre);
                        ligne(t1, texte.Left + L);
                        ligne(t2, texte.Left + L);
                    } else {
                        ligne(titre + " " + t1);
                        // Starts where the first name starts on the line above, past the label and
                        // its space.
                        ligne(t2, texte.Left + apres);
                    }
                } else {
                    const std::string titre = TraduireCle("EcnImpNotesReleveProfesseurPrincipal");
                    if (canvas.TextWidth(titre + " " + t1) > largeur) {
                        ligne(titre);
                        ligne(t1, texte.Left + L);
                    } else {
                        ligne(titre + " " + t1);
                    }
                }
            }
            if (m.AfficherAbsences || m.AfficherRetards) ligne(TexteAbsencesRetards(x, m.AfficherAbsences, m.AfficherRetards));
            if (m.AfficherRedoublant && x.Redoublant) ligne(TraduireCle("EcnImpNotesReleveRedoublant"));
        }
        // the block ends one line below its last line, which y already is; never above the photo
        basBlocs = std::max({basBlocs, y, basPhoto});
    }

    // the table
    int haut = basBlocs + 3 * L;
    // The table starts no higher than 95 mm, 15 mm below the window's bottom edge, so that it does
    // not show through. The establishment's own copy has no address and is left out.
    if (enveloppe && page.PremiereLigne == 0 && page.Genre != kGenreEtablissement) haut = std::max(haut, imp.YPos(950));
    const bool annexe = page.Annexe != 0;
    // Appraisals go either on the main pages or on the annexe. The equality covers both: a main
    // page with the option off, or an annexe page with it on.
    const bool appreciationsIci = m.AfficherAppreciations && (annexe == o.AppreciationAnnexe);
    std::vector<int32_t> rangs;
    // rangs turns a row of the page into a line of the transcript: with PremiereLigne 8 and three
    // lines it holds 8, 9, 10. Below, i counts on the page and rangs[i] in the transcript.
    for (int32_t k = 0; k < page.NombreLignes; ++k) rangs.push_back(page.PremiereLigne + k);
    // The heading is two lines high; the rows start under it.
    const int titreHaut = haut, corpsHaut = haut + 2 * L;
    // Gives only the top and bottom of a row; left and right are 0 and are filled in by the
    // caller. With corpsHaut 500 and R 120, row 2 goes from 740 to 860.
    auto rangee = [&](size_t i) { return TRect{0, corpsHaut + int(i) * R, 0, corpsHaut + int(i + 1) * R}; };

    // subject column, after a strip for the report card's groupings when their order applies
    const bool avecRegroupements = m.AppliquerOrdreMatiereBulletin != 0;
    // One and a half lines, rounded up: 60 for L = 40, 62 for L = 41.
    const int largeurRegroupement = avecRegroupements ? (3 * L + 1) / 2 : 0;
    canvas.Font.SetStyle(fsBold);
    int largeurMatiere = canvas.TextWidth(TraduireCle("EcnImpNotesReleveTitreMatiere")) + L;
    // Measured over the whole transcript and not just this page's lines, so that the column has
    // the same width on each page of the copy.
    for (int32_t k = 0; k < NombreLignesAfficheesReleve(x); ++k) {
        canvas.Font.SetStyle(fsBold);
        largeurMatiere = std::max(largeurMatiere, canvas.TextWidth(LibelleMatiereLigneReleve(x, k, o.LibelleLongMatiere)) + L);
        canvas.Font.SetStyle(0);
        canvas.Font.SetSize(taillePage - 1);
        // NomProfesseurGroupe takes no line number and works on the current line, hence this move
        // before it.
        AllerLigneReleve(x, k);
        largeurMatiere = std::max(largeurMatiere, canvas.TextWidth(NomProfesseurGroupe(x)) + L);
        canvas.Font.SetSize(taillePage);
    }
    // The text is held to a third of the zone and the strip is added afterwards: in a zone of 1800
    // with a strip of 60, at most 660.
    largeurMatiere = std::min(largeurMatiere, (zone.Width()) / 3) + largeurRegroupement;
    int x0 = zone.Left;
    canvas.Font.SetStyle(fsBold);
    CadreMiseEnPageReleve(canvas, TRect{x0, titreHaut, x0 + largeurMatiere, corpsHaut});
    EcrireMiseEnPageReleve(canvas, TRect{x0, titreHaut, x0 + largeurMatiere, corpsHaut}, TraduireCle("EcnImpNotesReleveTitreMatiere"),
           DT_CENTER | DT_VCENTER);
    // a service and its sub-service lines on the page share one cell, labelled at its top
    auto groupe = [&](size_t i) {
        // Moves the current line as a side effect. After a call to groupe or regroupement, the
        // code must go back to the line it wants before using a helper that reads the current one.
        AllerLigneReleve(x, rangs[i]);
        const LigneReleve* l = LigneReleveCourante(x);
        return l ? l->CleGroupe : 0u;
    };
    // the grouping of a line (its order), 0 outside one; a sub-service's is its head's
    auto regroupement = [&](size_t i) -> int32_t {
        if (!avecRegroupements) return 0;
        AllerLigneReleve(x, rangs[i]);
        const LigneReleve* l = LigneReleveCourante(x);
        // A line without a positive SousOrdre stands outside the groupings.
        if (!l || l->SousOrdre <= 0) return 0;
        // The line's own value is the fallback; when the head, whose PositionLigne equals this
        // line's CleGroupe, is found, its value decides instead.
        uint32_t r0 = l->Regroupement;
        for (const LigneReleve& tete : x.Lignes)
            if (tete.PositionLigne == l->CleGroupe) r0 = tete.Regroupement;
        return r0 > 0 ? l->OrdreRegroupement : 0;
    };
    // each grouping's cell over its lines on the page, grey, its name upright
    for (size_t i = 0; i < rangs.size();) {
        // Neighbouring rows with the same order share one cell. A row with 0 gets none and is
        // passed over alone. As the search stays within the page, a grouping that continues on the
        // next page is drawn and named again there.
        const int32_t g = regroupement(i);
        size_t j = i + 1;
        while (g && j < rangs.size() && regroupement(j) == g) ++j;
        if (g) {
            const TRect c{x0, rangee(i).Top, x0 + largeurRegroupement, rangee(j - 1).Bottom};
            canvas.Brush.Color = kGrisRegroupement;
            canvas.FillRect(c);
            CadreMiseEnPageReleve(canvas, c);
            AllerLigneReleve(x, rangs[i]);
            // the head line carries the label
            std::string nom;
            // The first row may have no label, so the rows of the run are tried in turn until one
            // gives a text.
            for (size_t k = i; k < j && nom.empty(); ++k) {
                AllerLigneReleve(x, rangs[k]);
                nom = LibelleRegroupementLigneReleve(x);
            }
            canvas.Font.SetStyle(0);
            // The name runs upwards, so the cell's height is the length available, less the width
            // of an "i" at each end.
            const int place = c.Height() - 2 * canvas.TextWidth("i");
            // Upright text starts at its lower end. For a cell from 500 to 860 and a name 200
            // long, y = 500 + (360 + 200) / 2 = 780: the text covers 780 up to 580, with 80 left
            // on both sides.
            int y = c.Top + (c.Height() + canvas.TextWidth(nom)) / 2;
            if (canvas.TextWidth(nom) > place) {
                TRect z{0, 0, std::max(0, place), L};
                TQRVCLBande::TronquerTexte(nom, canvas, z, ".", std::max(0, place));
                // A name that had to be cut fills the available length, so it starts at the bottom
                // margin instead of being centred.
                y = c.Bottom - canvas.TextWidth("i");
            }
            // In tenths of a degree: 900 is a quarter turn. The widths were measured before the
            // turn, and the angle is put back to 0 at once so that the texts that follow are
            // level.
            canvas.Font.SetOrientation(900);
            canvas.TextOut(c.Left + std::max(0, (c.Width() - canvas.TextHeight("X")) / 2), y, nom);
            canvas.Font.SetOrientation(0);
            canvas.Brush.Color = clWhite;
        }
        i = j;
    }
    for (size_t i = 0; i < rangs.size();) {
        size_t j = i + 1;
        while (j < rangs.size() && groupe(j) == groupe(i)) ++j;
        // A subject outside the groupings extends over the strip's width too, which leaves no gap
        // at its left.
        TRect c{x0 + (regroupement(i) ? largeurRegroupement : 0), rangee(i).Top, x0 + largeurMatiere, rangee(j - 1).Bottom};
        CadreMiseEnPageReleve(canvas, c);
        AllerLigneReleve(x, rangs[i]);
        canvas.Font.SetStyle(fsBold);
        EcrireMiseEnPageReleve(canvas, TRect{c.Left + L / 4, c.Top, c.Right, c.Top + L}, LibelleMatiereLigneReleve(x, rangs[i], o.LibelleLongMatiere),
               DT_LEFT);
        canvas.Font.SetStyle(0);
        AllerLigneReleve(x, rangs[i]);
        // A row is at least three lines high, so the subject, the head teacher and one more
        // teacher fit even when the service has a single row.
        if (AfficherEnseignantResponsableGroupe(x)) {
            canvas.Font.SetSize(taillePage - 1);
            const std::string tete = NomProfesseurGroupe(x);
            EcrireMiseEnPageReleve(canvas, TRect{c.Left + L / 4, c.Top + L, c.Right, c.Top + 2 * L}, tete, DT_LEFT);
            // the head service's second teacher, on the line below
            std::vector<uint32_t> profs;
            ProfesseursGroupe(x, profs);
            for (uint32_t p : profs) {
                const std::string autre = FormaterNomProfesseur(p, true, 0);
                // Formatted names are compared, so the head teacher is not written twice. The
                // search ends at the first different name: one extra teacher at most is shown.
                if (autre.empty() || autre == tete) continue;
                EcrireMiseEnPageReleve(canvas, TRect{c.Left + L / 4, c.Top + 2 * L, c.Right, c.Top + 3 * L}, autre, DT_LEFT);
                break;
            }
            canvas.Font.SetSize(taillePage);
        }
        i = j;
    }
    x0 += largeurMatiere;
    if (x.AvecSousServices) {
        // The widths below are measured at this size; the loop returns to it after measuring each
        // teacher in the smaller one.
        canvas.Font.SetSize(taillePage - 1);
        // the sub-subject in bold, the line's own teacher (when not the group's) a point smaller below
        const int petite = std::max(3, taillePage - 2);
        // Empty when the line's teacher is also that of the group's head, already named in the
        // subject column. It moves the current line.
        auto professeurPropre = [&](int32_t rang) {
            if (!AllerLigneReleve(x, rang)) return std::string();
            const LigneReleve* l = LigneReleveCourante(x);
            for (const LigneReleve& tete : x.Lignes)
                if (tete.PositionLigne == l->CleGroupe && tete.Professeur == l->Professeur) return std::string();
            return NomProfesseurLigne(x, rang);
        };
        // beyond the texts: their indent and the room the cutting keeps on each side
        auto largeurTexte = [&](const std::string& t) { return t.empty() ? 0 : canvas.TextWidth(t) + L / 4 + 2 * canvas.TextWidth("i"); };
        int w = L;
        for (int32_t k = 0; k < NombreLignesAfficheesReleve(x); ++k) {
            canvas.Font.SetStyle(fsBold);
            w = std::max(w, largeurTexte(LibelleSousMatiereLigne(x, k)) + L / 2);
            canvas.Font.SetStyle(0);
            canvas.Font.SetSize(petite);
            w = std::max(w, largeurTexte(professeurPropre(k)) + L / 2);
            canvas.Font.SetSize(taillePage - 1);
        }
        // At most a quarter of the zone; longer texts are cut when written.
        w = std::min(w, zone.Width() / 4);
        // The heading of this column is a frame without a title.
        CadreMiseEnPageReleve(canvas, TRect{x0, titreHaut, x0 + w, corpsHaut});
        // Unlike the subject column, each row has its own cell here.
        for (size_t i = 0; i < rangs.size(); ++i) {
            TRect c = rangee(i);
            c.Left = x0;
            c.Right = x0 + w;
            CadreMiseEnPageReleve(canvas, c);
            canvas.Font.SetStyle(fsBold);
            EcrireMiseEnPageReleve(canvas, TRect{c.Left + L / 4, c.Top, c.Right, c.Top + L}, LibelleSousMatiereLigne(x, rangs[i]), DT_LEFT);
            canvas.Font.SetStyle(0);
            canvas.Font.SetSize(petite);
            EcrireMiseEnPageReleve(canvas, TRect{c.Left + L / 4, c.Top + L, c.Right, c.Top + 2 * L}, professeurPropre(rangs[i]), DT_LEFT);
            canvas.Font.SetSize(taillePage - 1);
        }
        canvas.Font.SetSize(taillePage);
        x0 += w;
    }

    // marks
    if (!annexe) {
        // A: the pupil's (and periods') averages and the class's two extremes; then the tests
        const int32_t extremes = x.AvecMoyennesExtremes ? 2 : 0;
        const int32_t moyennes = x.NbColonnesMoyennes + extremes;
        // Averages and tests share one numbering, averages first. With 4 average columns, 2
        // extremes and 6 tests, columns 1 to 6 are averages, 7 to 12 tests.
        const int32_t colonnes = moyennes + x.NbNotesMax;
        canvas.Font.SetSize(taillePage - 1);
        // A date's width in the small font is the normal width of a column.
        const int w0 = canvas.TextWidth("XX/XX/XX");
        const int reste = zone.Right - x0;
        // The appraisals count as three columns when the width is shared out.
        const int32_t n = colonnes + (appreciationsIci ? 3 : 0);
        int w = w0;
        // The room is divided evenly when the page must be filled or the normal width does not
        // fit. With 1200 available and a normal width of 100, 15 columns get 80 each; 10 columns
        // keep 100, or 120 when filling the page.
        if (n > 0 && (o.PleinePage || reste < n * w0)) w = reste / n;
        int32_t utilisees = colonnes;
        if (o.Quadrillage) {
            // Empty ruled columns are added while they stay strictly under the limit. With 1200
            // available, columns of 100 and appraisals, the limit is 900: 5 columns are brought to
            // 8, leaving 400 for the appraisals.
            const int limite = reste - (appreciationsIci ? 3 * w : 0);
            while ((utilisees + 1) * w < limite) ++utilisees;
        }
        // headers: the averages, then the tests
        if (moyennes > 0) {
            // the pupil's average, the periods' averages, then the class's lowest and highest
            const int32_t eleve = x.NbColonnesMoyennes;
            canvas.Font.SetStyle(fsBold);
            const int milieu = titreHaut + L;
            for (int32_t k = 0; k < eleve; ++k) {
                const TRect t{x0 + k * w, titreHaut, x0 + (k + 1) * w, corpsHaut};
                CadreMiseEnPageReleve(canvas, t);
                if (k == 0) {
                    EcrireMiseEnPageReleve(canvas, TRect{t.Left, t.Top, t.Right, milieu}, TraduireCle("EcnImpNotesReleveTitreEleve"), DT_CENTER | DT_VCENTER);
                    EcrireMiseEnPageReleve(canvas, TRect{t.Left, milieu, t.Right, t.Bottom}, TraduireCle("EcnImpNotesReleveTitreMoyenne"),
                           DT_CENTER | DT_VCENTER);
                } else {
                    // a period's column on its colour, its coefficient below when they differ
                    canvas.Brush.Color = CouleurPeriodeReleve(uint32_t(k));
                    // This fill covers the frame drawn just before, which is why the frame is
                    // drawn a second time.
                    canvas.FillRect(t);
                    canvas.Brush.Color = clWhite;
                    CadreMiseEnPageReleve(canvas, t);
                    const std::string nom = std::string(1, x.LettrePeriode) + std::to_string(k);
                    // Coefficients are read at k - 1, and the bound on k limits the index to 0 to
                    // 2; a later column shows its name alone, centred over the full height.
                    if (x.CoefficientsDifferents && k <= 3) {
                        EcrireMiseEnPageReleve(canvas, TRect{t.Left, t.Top, t.Right, milieu}, nom, DT_CENTER | DT_VCENTER);
                        EcrireMiseEnPageReleve(canvas, TRect{t.Left, milieu, t.Right, t.Bottom}, TexteCoefficientPeriode(x.Coefficients[size_t(k - 1)]),
                               DT_CENTER | DT_VCENTER);
                    } else {
                        EcrireMiseEnPageReleve(canvas, t, nom, DT_CENTER | DT_VCENTER);
                    }
                }
            }
            if (extremes) {
                const int g = x0 + eleve * w;
                // One title spans both columns on the upper half, with the lowest and the highest
                // below it.
                CadreMiseEnPageReleve(canvas, TRect{g, titreHaut, g + 2 * w, milieu});
                EcrireMiseEnPageReleve(canvas, TRect{g, titreHaut, g + 2 * w, milieu}, TraduireCle("EcnImpNotesReleveTitreClasse"), DT_CENTER | DT_VCENTER);
                const char* cles[2] = {"EcnImpNotesReleveMoyenneInferieure", "EcnImpNotesReleveMoyenneSuperieure"};
                for (int k = 0; k < 2; ++k) {
                    const TRect t{g + k * w, milieu, g + (k + 1) * w, corpsHaut};
                    CadreMiseEnPageReleve(canvas, t);
                    EcrireMiseEnPageReleve(canvas, t, TraduireCle(cles[k]), DT_CENTER | DT_VCENTER);
                }
            }
        }
        if (utilisees > moyennes) {
            // A single heading covers the tests and the empty ruled columns after them.
            TRect t{x0 + moyennes * w, titreHaut, x0 + utilisees * w, corpsHaut};
            CadreMiseEnPageReleve(canvas, t);
            canvas.Font.SetSize(taillePage);
            canvas.Font.SetStyle(fsBold);
            EcrireMiseEnPageReleve(canvas, t, TraduireCle("EcnImpNotesReleveTitreDevoirs"), DT_CENTER | DT_VCENTER);
            canvas.Font.SetSize(taillePage - 1);
        }
        canvas.Font.SetStyle(0);
        // the marks in bold and the small texts (labels, dates, coefficients) lowered to the column
        int fn = taillePage, fc = taillePage - 1;
        {
            // The texts come from the whole transcript, so the sizes found are the same on each
            // page of the copy.
            std::vector<std::string> notes, petits;
            for (int32_t k = 0; k < NombreLignesAfficheesReleve(x); ++k) {
                AllerLigneReleve(x, k);
                const LigneReleve* l = LigneReleveCourante(x);
                if (!l) continue;
                for (int32_t n = 1; n <= l->NbNotes && n <= colonnes; ++n) {
                    notes.push_back(TexteNote(x, n));
                    if (!AllerALaNote(x, n)) continue;
                    if (m.AfficherCommentaire) petits.push_back(LibelleNote(x, n));
                    if (legende) petits.push_back("(" + TexteCoefficientBareme(x, n, m.AfficherCoefficients) + ")");
                }
            }
            // Always measured, so that a date fits in the column whatever the other texts are.
            petits.push_back("XX/XX/XX");
            // Tells whether a list of texts fits at a given size, keeping 2 units and the width of
            // an "i" on each side of the text. Marks are tested in bold and small texts in plain,
            // as they are printed. Each size is lowered separately, down to 3 points at the least,
            // below which texts are cut.
            auto tient = [&](const std::vector<std::string>& textes, int taille, TFontStyles style) {
                canvas.Font.SetSize(taille);
                canvas.Font.SetStyle(style);
                for (const std::string& t : textes)
                    if (canvas.TextWidth(t) > w - 2 - 2 * canvas.TextWidth("i")) return false;
                return true;
            };
            while (fn > 3 && !tient(notes, fn, fsBold)) --fn;
            while (fc > 3 && !tient(petits, fc, 0)) --fc;
            canvas.Font.SetStyle(0);
            // The small size remains in force for the cells; only the mark itself switches to fn
            // and back.
            canvas.Font.SetSize(fc);
        }
        for (size_t i = 0; i < rangs.size(); ++i) {
            AllerLigneReleve(x, rangs[i]);
            const LigneReleve* l = LigneReleveCourante(x);
            // Goes on past the last mark up to utilisees, so that empty cells are framed as well.
            for (int32_t k = 1; k <= utilisees; ++k) {
                TRect c = rangee(i);
                c.Left = x0 + (k - 1) * w;
                c.Right = c.Left + w;
                // The order of the tests counts: AllerALaNote comes last because it sets the
                // current mark, from which NoteCourante and DateNoteCourante are then read.
                if (l && k <= colonnes && l->NbNotes >= k && AllerALaNote(x, k)) {
                    const NoteReleve& nr = x.Notes[size_t(x.NoteCourante)];
                    // the year as the periods' average: a period's average on its colour
                    const bool parPeriodes = x.NbColonnesMoyennes > 1;
                    // Only the average columns are coloured over the whole cell; a test shows its
                    // period on its date line.
                    if (parPeriodes && k <= moyennes && EstCodePeriodeReleve(nr.Periode)) {
                        canvas.Brush.Color = CouleurPeriodeReleve(nr.Periode);
                        canvas.FillRect(c);
                        canvas.Brush.Color = clWhite;
                    }
                    // The small texts are stacked from the top while the mark is fixed to the
                    // cell's last line, so marks stay aligned across a row whichever of the others
                    // are present.
                    int y = c.Top;
                    if (m.AfficherCommentaire) {
                        EcrireMiseEnPageReleve(canvas, TRect{c.Left + 2, y, c.Right, y + L}, LibelleNote(x, k), DT_LEFT);
                        y += L;
                    }
                    if (m.AfficherDate) {
                        const TRect d{c.Left, y, c.Right, y + L};
                        // Grey for a test without a period, in any layout; the period's colour
                        // only when the averages are split by period.
                        if (nr.EstDevoir && (nr.Periode == 0 || (parPeriodes && EstCodePeriodeReleve(nr.Periode)))) {
                            canvas.Brush.Color = nr.Periode == 0 ? kGrisDateMiseEnPageReleve : CouleurPeriodeReleve(nr.Periode);
                            canvas.FillRect(d);
                            canvas.Brush.Color = clWhite;
                        }
                        const double date = DateNoteCourante(x);
                        // A mark without a date leaves its line blank but still takes it.
                        EcrireMiseEnPageReleve(canvas, d, date > 0 ? FormaterDateHeure("dd/mm/yy", date) : std::string(), DT_CENTER);
                        y += L;
                    }
                    if (legende && nr.EstDevoir) {
                        const std::string cb = TexteCoefficientBareme(x, k, m.AfficherCoefficients);
                        if (!cb.empty())
                            EcrireMiseEnPageReleve(canvas, TRect{c.Left, y, c.Right - 2, y + L}, "(" + cb + ")",
                                   m.CentrerLaMoyenne ? DT_CENTER : DT_RIGHT);
                    }
                    canvas.Font.SetStyle(fsBold);
                    canvas.Font.SetSize(fn);
                    EcrireMiseEnPageReleve(canvas, TRect{c.Left, c.Bottom - L, c.Right - 2, c.Bottom}, TexteNote(x, k),
                           m.CentrerLaMoyenne ? DT_CENTER : DT_RIGHT);
                    canvas.Font.SetSize(fc);
                    canvas.Font.SetStyle(0);
                }
                // Drawn last, over the coloured fills.
                CadreMiseEnPageReleve(canvas, c);
            }
        }
        canvas.Font.SetSize(taillePage);
        x0 += utilisees * w;
    }

    // appraisals, the only wrapped texts
    if (appreciationsIci && x0 < zone.Right) {
        TRect t{x0, titreHaut, zone.Right, corpsHaut};
        CadreMiseEnPageReleve(canvas, t);
        canvas.Font.SetStyle(fsBold);
        EcrireMiseEnPageReleve(canvas, t, TraduireCle("EcnImpNotesReleveTitreAppreciations"), DT_CENTER | DT_VCENTER);
        canvas.Font.SetStyle(0);
        // unless each sub-service has its own, a service's lines share one appraisal cell
        for (size_t i = 0; i < rangs.size();) {
            size_t j = i + 1;
            if (!m.AfficherAppreciationParSousService)
                while (j < rangs.size() && groupe(j) == groupe(i)) ++j;
            TRect c{x0, rangee(i).Top, zone.Right, rangee(j - 1).Bottom};
            CadreMiseEnPageReleve(canvas, c);
            std::string texte;
            // Lines are read until the first empty one and joined with a space, since the wrapping
            // is done again here for this cell's width.
            for (int32_t n = 0;; ++n) {
                // The text is that of the first line of the run, which stands for the whole
                // service when its rows are merged.
                const std::string l = LigneAppreciation(x, n, rangs[i]);
                if (l.empty()) break;
                texte += (texte.empty() ? "" : " ") + l;
            }
            TRect z = c;
            // A quarter of a line is kept free at the left and right, so the text does not touch
            // the frame.
            z.Inflate(-L / 4, 0);
            EcrireReplie(canvas, z, RognerMiseEnPageReleve(texte));
            i = j;
        }
    }

    // the footer appraisal on the copy's last page, the legend above the body's bottom
    const int basTableau = corpsHaut + int(rangs.size()) * R;
    // True when this page's rows reach the end of the transcript: starting at 8 with 3 rows, for
    // 11 lines in all.
    if (m.AfficherAppreciationPiedDeReleve && page.PremiereLigne + page.NombreLignes == NombreLignesAfficheesReleve(x)) {
        ChargerAppreciationPiedReleve(x);
        std::string texte;
        for (int32_t n = 0;; ++n) {
            const std::string l = LigneAppreciationPied(x, n);
            if (l.empty()) break;
            texte += (texte.empty() ? "" : " ") + l;
        }
        const std::string titre = TraduireCle("EcnImpNotesReleveAppreciationPied") + " : ";
        canvas.Font.SetStyle(fsBold);
        const int y = basTableau + L;
        EcrireMiseEnPageReleve(canvas, TRect{zone.Left, y, zone.Right, y + L}, titre, DT_LEFT);
        // Measured while the font is still bold, as the title is printed; the text begins right
        // after it and its wrapped lines keep that indent.
        const int lt = canvas.TextWidth(titre);
        canvas.Font.SetStyle(0);
        // Given the room down to the body's bottom, and at least one line if the table has already
        // used it up.
        EcrireReplie(canvas, TRect{zone.Left + lt, y, zone.Right, std::max(y + L, basCorps)}, RognerMiseEnPageReleve(texte));
    }
    if (legende) {
        // When coefficients are not shown, the legend can only be there because of differing
        // scales, so the last case needs no further test.
        const char* cle = m.AfficherCoefficients ? (x.AvecBaremeDifferent ? "EcnImpNotesReleveLegendeCoeffEtBareme"
                                                                           : "EcnImpNotesReleveLegendeCoeff")
                                                 : "EcnImpNotesReleveLegendeBareme";
        canvas.Font.SetSize(taillePage - 1);
        canvas.Font.SetStyle(fsItalic);
        // Uses the line held back when basCorps was computed.
        EcrireMiseEnPageReleve(canvas, TRect{zone.Left, basCorps, zone.Right, basCorps + L}, TraduireCle(cle), DT_LEFT);
    }
    canvas.Font.SetStyle(0);
    // The canvas is handed back with the size it came with.
    canvas.Font.SetSize(taillePage);
    (void)bande;
}

} // namespace tvl
