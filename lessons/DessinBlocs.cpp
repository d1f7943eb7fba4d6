// The painting and the mouse of the course blocks' shapes, and their strip of numbered buttons.
// Painting reads the block's courses as records by number and never rebuilds a block; what only a
// host screen knows (colours of places, school-life marks) comes from the grid's answers.
#include <algorithm>
#include <climits>
#include <optional>

#include "controls/BandeBoutons.h"
#include "controls/CahierTextesPourEcrans.h"
#include "lessons/EcnBlocs.h"
#include "lessons/JourneeCours.h"
#include "controls/MarquesGrille.h"
#include "controls/Traduction.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "foundation/Couleurs.h"
#include "tables/emploidutemps/CahiersDeTexteDuCours.h"
#include "tables/emploidutemps/EtatsCours.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

using namespace vcl;

namespace {

// TColor holds blue, green, red from the high byte down: this is a green, and the next one a
// violet.
constexpr TColor kCouleurCadreSelectionBloc = 0x00BF00;
constexpr TColor kCouleurTriangleAppelBloc = 0xFF6699;
constexpr int kPasHachureBande = 8;

// The painting state of one shape, taken at the start of its paint.
struct ContexteDessinBloc {
    TCanvas& c;
    const TBloc& bloc;
    TCustomGrilleZoom& grille;
    uint8_t genre;
    int cadre;          // frame width
    int hauteurCellule; // one place along the day
    int hauteurPolice;  // negative: pixels of character height
    int32_t semaine;
    // Swaps the icons drawn in DessinerIconesCours and hides the corner triangle of
    // DessinerUnCours.
    bool cahierOuvert;
    // kind 0 on the absence grid and kind 6: the parts of school life
    bool vieScolaire() const { return (genre == kBlocEleve && grille.Usage() == UsageGrille::GrilleAbsences) || genre == kBlocJourEleve; }
    // kinds 5 and 7, kind 0 on the pupil's timetable: the subjects' colours
    bool couleursMatieres() const {
        // Kind 0 on a grid that is neither the absence grid nor the pupil's timetable satisfies
        // neither test, so DessinerUnCours gives it no fill and no text.
        return genre == kBlocProfesseur || genre == kBlocClasse ||
               (genre == kBlocEleve && grille.Usage() == UsageGrille::EmploiDuTempsEleve);
    }
};

// Teacher blocks and class blocks each have their own chosen course in the shared grid state.
// Without the test on 0, a course number 0 would match a chosen number that is also 0.
bool EstCoursChoisiDuGenre(uint8_t genre, uint32_t cours) {
    const EtatGrillesZoom& e = EtatGrilles();
    return cours != 0 && ((genre == kBlocProfesseur && cours == e.CoursChoisiProfesseur) || (genre == kBlocClasse && cours == e.CoursChoisi));
}

// A subject of no reference subject has no colour of its own.
TColor CouleurMatiereBloc(uint32_t matiere) {
    return matiere != 0 && LireMetaMatiereDeMatiere(matiere) != 0 ? LireCouleurMatiere(matiere) : kCouleurSansCouleur;
}

std::string NomsProfesseursDuCours(uint32_t cours) {
    std::string noms;
    for (uint32_t p : ListerProfesseursDuCours(cours)) {
        if (!noms.empty()) noms += " - ";
        noms += FormaterNomPrenomProfesseur(p, false, false);
    }
    return noms;
}

// The group wins: a course with a group shows the group's name even if its class is set.
std::string ClasseOuGroupe(const Cours& k) {
    std::string t;
    if (k.Groupe != 0)
        GroupeDonnerNomDe(k.Groupe, t);
    else
        LireNomClasse(k.Classe, t);
    return t;
}

// The colour of the course's place: the host's when it answers, else the subject's for the grids
// whose blocks show subject colours, else the colourless grey.
TColor CouleurPlaceCours(const ContexteDessinBloc& x, const Cours& k, uint32_t place) {
    TColor couleur = kCouleurSansCouleur;
    // The variable is used only when the host answers true, so whatever a refusing host leaves in
    // it has no effect.
    if (x.grille.Reponses.CouleurPlace(place, couleur)) return couleur;
    const UsageGrille u = x.grille.Usage();
    // Narrower than couleursMatieres() for teacher blocks: on the teacher-absence grid and on a
    // grid without usage, a place the host does not colour stays grey.
    const bool matiere = x.genre == kBlocClasse || (x.genre == kBlocEleve && u == UsageGrille::EmploiDuTempsEleve) ||
                         (x.genre == kBlocProfesseur && u != UsageGrille::AbsencesProfesseurs && u != UsageGrille::Aucun);
    return matiere ? CouleurMatiereBloc(k.Matiere) : kCouleurSansCouleur;
}

// A text on one line of a block: shortened with "." to the line, centred or left-aligned 3 pixels
// in when it does not fit, never on a line narrower than 24 pixels.
void EcrireLigneBloc(TCanvas& c, const TRect& ligne, const std::string& texte) {
    if (texte.empty() || ligne.Width() < 24) return;
    const std::string court = TronquerTexteLargeur(c, texte, ".", ligne.Width() - 2);
    DessinerTexteFormate(c, ligne, court, DT_CENTER | DT_VCENTER);
}

// Leaves the canvas with a white brush and a red or blue font, so a caller that writes afterwards
// must set its font again.
void DessinerBanniere(const ContexteDessinBloc& x, const TRect& r, const Cours& k, uint32_t cours) {
    TCanvas& c = x.c;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(r);
    const bool special = k.Statut == kCoursRemplacement || k.Statut == kCoursPermanence;
    c.Font.SetColor(special ? clBlue : clRed);
    const std::string texte = CoursLibelleEtat(cours, x.semaine, x.genre == kBlocEleve || x.genre == kBlocJourEleve);
    EcrireLigneBloc(c, r, texte);
}

// The lines of a block in subject colours, by block contents.
std::vector<std::string> LignesDuCours(const ContexteDessinBloc& x, const Cours& k, uint32_t cours) {
    const std::string matiere = LireLibelleMatiere(k.Matiere);
    // Content 0 and unlisted values fall through to the three-line form below.
    switch (x.grille.ContenuBlocs()) {
        case 1: return {matiere};
        case 2: return {ClasseOuGroupe(k)};
        case 3: return {matiere, ClasseOuGroupe(k)};
        case 4: return {matiere, NomsProfesseursDuCours(cours)};
        default: break;
    }
    std::string salle;
    CoursLireSalle(cours, salle);
    // The room may be empty and still takes its slot in the vector; the drawing loop skips empty
    // lines.
    return {matiere, x.genre == kBlocProfesseur ? ClasseOuGroupe(k) : NomsProfesseursDuCours(cours), salle};
}

// Must agree with the number of lines LignesDuCours returns for the same content: 1 for contents 1
// and 2, 2 for 3 and 4, otherwise 3.
size_t LignesMaximum(uint8_t contenu) { return contenu == 1 || contenu == 2 ? 1 : contenu == 3 || contenu == 4 ? 2 : 3; }

void DessinerIconesCours(const ContexteDessinBloc& x, const TRect& r, uint32_t cours) {
    const int w = x.cadre;
    // With the textbook closed the only icon is the one for several teachers, at the top left.
    // With it open, the icons at the bottom left depend on the session of the displayed week.
    if (!x.cahierOuvert) {
        if (CoursAPlusieursProfesseurs(cours)) DessinerIconePlusieursProfesseurs(x.c, r.Left + w + 4, r.Top + w + 3);
        return;
    }
    uint32_t ident = 0;
    std::string titre;
    if (!CahierDeTexteDeSeance(cours, x.semaine, ident, titre)) return;
    const int gauche = r.Left + w + 4, bas = r.Bottom - w - 2;
    DessinerIconeCahier(x.c, gauche, bas - 10);
    if (x.grille.Reponses.SeanceCahierEchue(cours)) DessinerIconeInfo(x.c, gauche + 18, bas - 10);
}

// The parts of a course with school-life marks, one a place.
void DessinerPartiesVieScolaire(const ContexteDessinBloc& x, const TRect& r, int longueur, const Cours& k, uint32_t cours,
                                bool banniere, const TRect& rBanniere) {
    TCanvas& c = x.c;
    const ReponsesGrille& h = x.grille.Reponses;
    // Must not be 0, as the next line divides by it; DessinerUnCours returns early on a zero
    // duration.
    const int d = int(k.Duree);
    // The caller passes duration times cell height for these blocks, so the division is exact and
    // the step is one cell.
    const int pas = longueur / d;
    const int parties = d == 1 ? std::max(d, 2) : std::max(d, 3);
    const int32_t eleves = h.NombreElevesAffiches();
    const uint8_t mode = h.ModeSaisie();
    const bool grilleAbsences = x.genre == kBlocEleve;
    const bool unEleve = x.genre == kBlocJourEleve || eleves == 1;
    // A day for which the grid gives a negative column is treated as column 0.
    const int jour = std::max(0, x.grille.IndiceColonne(x.bloc.Journee()));
    // At least 1, because it is the divisor of the modulos below.
    const int32_t parJour = std::max(1, PlacesParJourGrille());
    // The loop changes the font's colour and size for its texts; this copy brings every part back
    // to the same starting font.
    const TFont police = [&] { TFont f; f.Assign(c.Font); return f; }();
    int32_t exclusionDebut = 0, exclusionLongueur = 0;
    // The exclusion is asked for only when a single pupil is shown; with several, the answers for
    // the whole grid are used instead.
    const bool exclusion = unEleve && h.ExclusionDuCours(cours, exclusionDebut, exclusionLongueur);
    // Number of the visit last drawn, so that a visit spanning several places is painted once; 0
    // means none yet.
    uint32_t visiteDessinee = 0;
    // Key of the half-day last marked. -1 can never equal a real key, since those start at 0.
    int32_t demiJourneeDessinee = -1;
    // Turns an absolute place number into a height on the canvas. With the course at place 10 and
    // a step of 20, place 12 lies 40 pixels below r.Top; a place before the course lies above it.
    auto haut = [&](int32_t place) { return r.Top + (place - int32_t(k.Place)) * pas; };
    for (int i = 1; i <= parties; ++i) {
        const uint32_t p = k.Place + uint32_t(i) - 1;
        TRect partie = Rect(r.Left, r.Top + (i - 1) * pas, r.Right, r.Top + i * pas);
        if (grilleAbsences && eleves > 1) {
            uint32_t visite = 0;
            // lateness of different reasons has no colour of its own, whatever is entered
            const bool melange = (mode == 0 && h.MotifAbsenceCommun(p) == kMotifGrilleMelange) ||
                                 h.MotifRetardCommun(p) == kMotifGrilleMelange ||
                                 (mode == 2 && h.ExclusionSurGrille(p)) || (mode == 3 && h.PassageInfirmerieSurGrille(p, visite));
            // With several pupils shown, differing reasons cannot be summed up in one colour. In
            // modes 2 and 3, a single exclusion or infirmary visit is enough. Such a part gets the
            // red hatching and skips the colour, marks and text below.
            if (melange) {
                c.Pen.Width = 1;
                HachurerRectangle(c, r, 4, clRed, CouleurTexteContrastee(clRed));
                continue;
            }
        }
        const TColor couleur = CouleurPlaceCours(x, k, p);
        // Rank of the place within its day, from 0: with 10 places a day, place 27 has rank 7.
        const int place = int(p % uint32_t(parJour));
        c.Brush.Style = TBrushStyle::bsSolid;
        c.Brush.Color = couleur;
        c.FillRect(partie);
        TRect texte = partie;
        // The end is excluded: a start of 12 and a length of 3 cover places 12, 13 and 14.
        if (exclusion && int32_t(p) >= exclusionDebut && int32_t(p) < exclusionDebut + exclusionLongueur) {
            // Draws the mark once, at its first visible place. An exclusion starting at place 8 on
            // a course starting at 10 is drawn from part 1, with its top brought down to place 10.
            if (int32_t(p) == exclusionDebut || i == 1) {
                const int32_t debut = std::max(exclusionDebut, int32_t(k.Place));
                DessinerExclusionCellule(c, Rect(r.Left, haut(debut), r.Right, haut(exclusionDebut + exclusionLongueur)), h.CouleurExclusion());
            }
            // Every excluded part is indented, even those where the mark is not redrawn, since the
            // mark runs down beside them.
            texte.Left += kRetraitTexteMarque;
        }
        uint32_t visite = 0;
        if (h.PassageInfirmerieSurGrille(p, visite)) {
            if (visite != visiteDessinee) {
                uint32_t autre = 0;
                int32_t debut = int32_t(p), fin = int32_t(p);
                while (debut % parJour > 0 && h.PassageInfirmerieSurGrille(uint32_t(debut - 1), autre) && autre == visite) --debut;
                while ((fin + 1) % parJour > 0 && h.PassageInfirmerieSurGrille(uint32_t(fin + 1), autre) && autre == visite) ++fin;
                // The visit was widened both ways over neighbouring places with the same number,
                // never past the day's edges: with 10 places a day, going forward from 19 stops
                // because 20 % 10 is 0. The rectangle may therefore start above this course or end
                // below it.
                DessinerPassageInfirmerie(c, Rect(r.Left, haut(debut), r.Right, haut(fin + 1)));
                visiteDessinee = visite;
            }
            texte.Right -= kRetraitTexteMarque;
        }
        // A late part shows the lateness mark instead of its text.
        if (h.RetardSurGrille(p)) {
            // the absence grid hatches the strip, unless lateness is what it enters
            const bool hachurer = grilleAbsences && mode != 1;
            DessinerRetardCellule(c, partie, hachurer, couleur, &x.grille, jour, place);
        } else {
            std::string t;
            if (i == 1) {
                t = LireLibelleMatiere(k.Matiere);
            } else if (i == 2) {
                std::string salle;
                CoursLireSalle(cours, salle);
                t = NomsProfesseursDuCours(cours);
                // A course of two places has no third place for the room, so the room joins the
                // teachers' line, as in "names - room", or stands alone when there are no
                // teachers.
                if (x.grille.ContenuBlocs() == 0 && d == 2 && !salle.empty()) t = t.empty() ? salle : t + " - " + salle;
            } else if (i == 3 && x.grille.ContenuBlocs() == 0) {
                CoursLireSalle(cours, t);
            }
            // The place's colour can be a system colour such as clHighlight; it is turned into
            // plain RGB before being compared or used to pick a contrasting text colour.
            const TColor rvb = CouleurEnRVB(couleur);
            const bool neutre = rvb == kCouleurSansCouleur || rvb == kCouleurNeutreGrille;
            c.Font.Assign(police);
            if (!neutre) {
                // On clHighlight, parts 1 and 3 keep the colour of the saved font. The neutral
                // greys keep it too, being left out by the test above.
                if (!(couleur == clHighlight && (i == 1 || i == 3))) c.Font.SetColor(CouleurTexteContrastee(rvb));
                // Comes before the text so that the hatching does not cover it.
                if (grilleAbsences && mode != 0) HachurerCelluleGrille(c, partie, 10, &x.grille, jour, place, kGrisMarques);
            }
            if (!t.empty()) {
                TRect zone = texte;
                // Subject text starts 4 pixels under the banner, which DessinerUnCours paints over
                // the top of the course afterwards.
                if (i == 1 && banniere) zone.Top = rBanniere.Bottom + 4;
                AjusterTexteMarque(c, zone, t, TailleAffichageMarques());
                t = TronquerTexteLargeur(c, t, ".", texte.Width());
                c.TransparentText = true;
                if (i == 1 && banniere) {
                    TRect bas = Rect(texte.Left, zone.Top, texte.Right, zone.Bottom);
                    c.DrawText(t, bas, DT_LEFT | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
                } else {
                    c.DrawText(t, zone, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
                }
            }
            c.Font.Assign(police);
        }
        // a sanction's half-day, or the whole day when both halves are marked, drawn once
        const uint8_t code = h.MarqueAppel(p);
        // Works out which half-day the mark covers. With 10 places a day and noon at 5, place 27
        // is in the afternoon of the day starting at 20, so the other half is looked up at place
        // 20. If that is marked too, the drawing runs from 20 to 30, otherwise from 25 to 30. Both
        // halves can only merge when noon falls strictly inside the day.
        if (code != 0 && unEleve) {
            const int32_t debutJour = int32_t(p) - place, midi = PremierePlaceApresMidiGrille();
            const bool apresMidi = place >= midi;
            const int32_t autre = debutJour + (apresMidi ? 0 : midi);
            const bool lesDeux = midi > 0 && midi < parJour && h.MarqueAppel(uint32_t(autre)) != 0;
            const int32_t a = lesDeux ? debutJour : apresMidi ? debutJour + midi : debutJour;
            const int32_t b = lesDeux ? debutJour + parJour : apresMidi ? debutJour + parJour : debutJour + midi;
            // Twice the day's first place, plus 1 for an afternoon alone: 40 or 41 for a day
            // starting at 20. A whole day has the same key from either half, so it is drawn once.
            const int32_t cle = lesDeux ? debutJour * 2 : debutJour * 2 + (apresMidi ? 1 : 0);
            if (cle != demiJourneeDessinee) {
                DessinerAppelDemiJournee(c, Rect(r.Left, haut(a), r.Right, haut(b)), code);
                demiJourneeDessinee = cle;
            }
        }
    }
}

// One course over the rectangle; the canvas's brush, pen and font are put back at the end.
void DessinerUnCours(const ContexteDessinBloc& x, TRect r, uint32_t cours) {
    const std::optional<Cours> lu = LireEnregistrement<Cours>(cours);
    // An unreadable course paints nothing. The zero-duration test also protects the division in
    // DessinerPartiesVieScolaire.
    if (!lu || lu->Duree == 0) return;
    const Cours& k = *lu;
    TCanvas& c = x.c;
    // Several courses of a block are painted in turn on the same canvas, so the tools are saved
    // here and put back at the end; an early return added in between would have to restore them.
    const TBrush brosse = c.Brush;
    const TPen stylo = c.Pen;
    TFont police;
    police.Assign(c.Font);
    const int w = x.cadre, d = int(k.Duree), hc = x.hauteurCellule;
    const bool choisi = EstCoursChoisiDuGenre(x.genre, cours);
    // Keeps text and banner inside the frame, which is wider for the chosen course: with w = 4,
    // the inset is 2, or 6 when chosen.
    const int retrait = w / 2 + (choisi ? w : 0);
    int longueur = x.vieScolaire() ? d * hc : d * hc - 2;
    // In a block of several courses, each is placed by its distance from the block's start: a
    // course at place 12 in a block starting at 10 sits two cells down. A lone course keeps the
    // whole rectangle.
    if (x.bloc.NombreCours() > 1) {
        r.Top += (int32_t(k.Place) - x.bloc.Debut()) * hc;
        r.Bottom = r.Top + longueur;
    }
    const bool edtEleve = x.genre == kBlocEleve && x.grille.Usage() == UsageGrille::EmploiDuTempsEleve;
    const int longueurTexte = (x.genre == kBlocProfesseur || x.genre == kBlocClasse || edtEleve) ? d * hc - 2 * retrait : longueur;
    // The font height is negative here, so -11 gives lines of 12 pixels.
    const int hauteurLigne = 1 - x.hauteurPolice;
    const bool banniere = k.Statut != kCoursNormal || EstSeanceAnnuleeOuRemplacee(cours, x.semaine);
    const TRect rBanniere = Rect(r.Left + retrait, r.Top + retrait, r.Right - retrait, r.Top + retrait + hauteurLigne);
    const int reste = longueurTexte - (banniere ? hauteurLigne : 0);
    // As many lines as fit, up to what the content provides: 30 pixels left with 12-pixel lines
    // give 2, even if the content has 3. The floor at 0 matters because a negative count would
    // become huge as size_t.
    const size_t nombre = std::min(size_t(std::max(0, reste / std::max(1, hauteurLigne))), LignesMaximum(x.grille.ContenuBlocs()));
    const TColor couleurPlace = CouleurPlaceCours(x, k, k.Place);

    if (x.couleursMatieres()) {
        c.Brush.Style = TBrushStyle::bsSolid;
        // the teacher-absence grid paints a teacher's course in its absence's colour
        const bool absences = x.genre == kBlocProfesseur && x.grille.Usage() == UsageGrille::AbsencesProfesseurs;
        c.Brush.Color = absences ? couleurPlace : CouleurMatiereBloc(k.Matiere);
        c.FillRect(r);
        if (banniere) DessinerBanniere(x, rBanniere, k, cours);
        // The banner may have left the font red or blue.
        c.Font.Assign(police);
        c.Font.SetColor(CouleurTexteContrastee(CouleurEnRVB(couleurPlace)));
        const std::vector<std::string> lignes = LignesDuCours(x, k, cours);
        // Centres the lines in the height left under the banner: with 40 pixels left and two lines
        // of 12, the text starts 8 pixels down.
        int y = (banniere ? rBanniere.Bottom : r.Top + retrait) + (reste - int(nombre) * hauteurLigne) / 2;
        for (size_t i = 0; i < nombre && i < lignes.size(); ++i) {
            // An empty line does not advance y, so the next one moves up into its place.
            if (lignes[i].empty()) continue;
            EcrireLigneBloc(c, Rect(r.Left + retrait, y, r.Right - retrait, y + hauteurLigne), lignes[i]);
            y += hauteurLigne;
        }
        DessinerIconesCours(x, r, cours);
    } else if (x.vieScolaire()) {
        DessinerPartiesVieScolaire(x, r, longueur, k, cours, banniere, rBanniere);
        // Drawn after the parts, whose colour fills would otherwise cover it.
        if (banniere) {
            c.Font.Assign(police);
            DessinerBanniere(x, rBanniere, k, cours);
        }
    }

    TRect cadre = r;
    if (choisi) {
        // Frame3D shrinks the rectangle it is given, so the second frame falls inside the first.
        // It works on a copy because r still places the triangle below.
        Frame3D(c, cadre, clRed, clRed, w);
        Frame3D(c, cadre, clBtnShadow, clWhite, std::max(1, w / 2));
    } else {
        const bool unEleve = x.genre == kBlocJourEleve || x.grille.Reponses.NombreElevesAffiches() == 1;
        // The exemption is written only for a single pupil and a course that is not chosen,
        // slanted across the middle of the course.
        if (x.vieScolaire() && unEleve && x.grille.Reponses.DispenseDuCours(cours)) {
            const std::string texte = TraduireCle("EcnBlocsDispense");
            c.Font.Assign(police);
            c.Font.SetStyle(fsBold);
            c.Font.SetSize(10);
            c.Font.SetColor(CouleurTexteDispense(couleurPlace));
            const int milieu = r.Left + r.Width() / 2;
            DessinerTexteTourne(c, texte, milieu - c.TextWidth(texte) / 2, r.Top + longueur / 2, 30);
        }
        Frame3D(c, cadre, clBtnHighlight, clBtnShadow, 1);
    }
    // Marks a course whose roll call is done for the displayed week with a triangle in the bottom
    // right corner, 15 pixels wide and 10 high.
    if (!x.cahierOuvert && EstSemaineAppelFaiteDuCours(cours, x.semaine)) {
        c.Brush.Style = TBrushStyle::bsSolid;
        c.Brush.Color = kCouleurTriangleAppelBloc;
        c.Pen.Color = clBlack;
        c.Pen.Width = 1;
        c.Pen.Style = TPenStyle::psSolid;
        const int droite = r.Right - 1, bas = r.Bottom - 1;
        c.Polygon({{droite, bas - 10}, {droite, bas}, {droite - 15, bas}});
    }
    c.Brush = brosse;
    c.Pen = stylo;
    c.Font.Assign(police);
}

void DessinerCadreSelection(TCanvas& c, TRect r, int w) {
    r.Inflate(-(w / 2 + 1), -(w / 2 + 1));
    Frame3D(c, r, kCouleurCadreSelectionBloc, kCouleurCadreSelectionBloc, w);
    // The green frame has already shrunk r, so this white line runs along its inner edge.
    Frame3D(c, r, clWhite, clWhite, 1);
}

void DessinerSecondCadre(TCanvas& c, TRect r, int w) {
    const int retrait = 2 * (w / 2) + 1;
    r.Inflate(-retrait, -retrait);
    c.Pen.Color = clAqua;
    c.Pen.Width = w;
    c.Pen.Style = TPenStyle::psSolid;
    // The four sides stop 2 * w short of each corner, which leaves the corners open: with w = 4, 8
    // pixels at each end.
    const int l = r.Left, t = r.Top, rr = r.Right, b = r.Bottom;
    c.MoveTo(l + 2 * w, t); c.LineTo(rr - 2 * w, t);
    c.MoveTo(rr, t + 2 * w); c.LineTo(rr, b - 2 * w);
    c.MoveTo(rr - 2 * w, b); c.LineTo(l + 2 * w, b);
    c.MoveTo(l, b - 2 * w); c.LineTo(l, t + 2 * w);
    // Back to a thin pen before hatching the inside.
    c.Pen.Width = 1;
    r.Inflate(-(w / 2), -(w / 2));
    HachurerRectangle(c, r, 4, clBlue, clBlue);
}

// The strip's state as a value, for the arithmetic of controls/BandeBoutons.h.
TDispositionBoutons DispositionDe(int orientation, const TRect& zone, int32_t nombre, int32_t premier,
                                  const std::vector<uint32_t>& choisis, const std::vector<uint32_t>& affiches) {
    TDispositionBoutons d;
    d.Orientation = orientation;
    d.NombreCours = nombre;
    d.Bande = zone;
    d.PremierNumero = premier;
    d.Choisis = choisis;
    d.Affiches = affiches;
    // Comes after the fields are filled, as the layout is computed from them; it sets the visible
    // buttons and scrolling, and may change the first number.
    d.Disposer();
    return d;
}

int OrientationDuBloc(const TBloc* bloc) {
    const TCustomGrilleZoom* g = bloc ? GrilleDuBloc(*bloc) : nullptr;
    // Without a block or grid the answer is 2. Callers here compare only with 1, the strip along
    // the top; other values put it down the left side.
    return g ? g->Orientation() : 2;
}

void DessinerBouton(TCanvas& c, const TRect& r, bool enfonce, TColor face) {
    TRect b = r;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = face;
    c.FillRect(b);
    Frame3D(c, b, enfonce ? clBtnShadow : clBtnHighlight, enfonce ? clBtnHighlight : clBtnShadow, 1);
}

} // namespace

// ---- TBlocShape

void TBlocShape::Paint() {
    TCanvas& c = Canvas();
    TCustomGrilleZoom* g = bloc_ ? GrilleDuBloc(*bloc_) : nullptr;
    if (!g) return;
    const int largeur = g->ColWidth(), hauteur = g->RowHeight();
    // A seventh of the smaller cell side, kept between 2 and 4 pixels: a cell of 60 by 25 gives 3.
    largeurCadre_ = std::clamp(std::min(largeur, hauteur) / 7, 2, 4);
    // Kept for MouseDown, which tests clicks against the area of the last paint.
    zone_ = ClientRect();
    TRect r = zone_;
    // Only class blocks with several courses have a button strip. Dessiner cuts the strip off r,
    // so everything painted below lands beside it.
    if (genre_ == kBlocClasse && bloc_->NombreCours() > 1) {
        const int s = boutons_->TailleBouton();
        // Two thirds of the button's side: 12 gives 8.
        boutons_->ChangerTaillePolice(s - s / 3);
        c.Brush.Style = TBrushStyle::bsSolid;
        c.Brush.Color = clBlack;
        c.FillRect(r);
        c.Pen.Width = 1;
        HachurerRectangle(c, r, kPasHachureBande, clBtnFace, clBtnFace);
        boutons_->Dessiner(c, r);
    }
    const int parHeure = std::max(1, g->CellulesParLigne());
    // Character height from the pixels available: 2 cells of 20 pixels give (5 - 40) / 3 = -11.
    // Very small cells round to 0, and the painting stops there, after the strip.
    const int hauteurPolice = parHeure < 2 ? (5 - parHeure * hauteur * 2) / 3 : (5 - parHeure * hauteur) / 3;
    if (hauteurPolice == 0) return;
    c.Font.Assign(Font());
    c.Font.SetHeight(hauteurPolice);
    c.Font.SetSize(std::clamp(c.Font.Size(), 7, 8));
    // The context expects a negative height, so the sign is forced after the size has been
    // clamped.
    const int hauteurFinale = c.Font.Height() < 0 ? c.Font.Height() : -c.Font.Height();
    ContexteDessinBloc x{c, *bloc_, *g, genre_, largeurCadre_, hauteur, hauteurFinale, EtatGrilles().Semaine,
                         CahierTextesEcrans.GrilleSaisie() != nullptr};
    switch (genre_) {
        case kBlocEleve: case kBlocProfesseur: case kBlocJourEleve: case kBlocClasse:
            // A class block of several courses paints those the strip displays; the other kinds
            // paint just their first course. Displayed numbers are positions in the block from 1,
            // and one outside its range is skipped.
            if (bloc_->NombreCours() == 1 || genre_ != kBlocClasse) {
                if (bloc_->NombreCours() >= 1) DessinerUnCours(x, r, bloc_->LireCours(1));
            } else {
                for (int32_t i = 1; i <= boutons_->NombreCoursAffiches(); ++i) {
                    const int32_t p = boutons_->LireCoursAffiche(i);
                    if (p >= 1 && p <= bloc_->NombreCours()) DessinerUnCours(x, r, bloc_->LireCours(p));
                }
            }
            break;
        case kBlocSelection: DessinerCadreSelection(c, r, largeurCadre_); break;
        case kBlocSecondCadre: DessinerSecondCadre(c, r, largeurCadre_); break;
        default: break;
    }
}

void TBlocShape::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    TGraphicControl::MouseDown(b, s, x, y);
    // When this answers true the click goes no further, and neither the course nor the cell
    // selection changes.
    if (TerminerSaisieEnCours(false)) return;
    TCustomGrilleZoom* g = bloc_ ? GrilleDuBloc(*bloc_) : nullptr;
    if (b != TMouseButton::mbLeft || (s & ssRight) || genre_ != kBlocClasse || !g) return;
    // Ctrl with a click passes course 0 to the grid and returns before the strip is tried.
    if (s & ssCtrl) {
        g->ChoisirCours(bloc_, 0, s);
        return;
    }
    // The strip is tested first because zone_ covers the whole shape, strip included.
    if (bloc_->NombreCours() > 1 && boutons_->Zone().Contains({x, y})) {
        boutons_->Cliquer(b, s, x, y);
    } else if (dynamic_cast<TGrilleZoom*>(g) && zone_.Contains({x, y})) {
        if (boutons_->NombreCoursAffiches() > 0) {
            const int32_t p = boutons_->LireCoursAffiche(1);
            if (p >= 1 && p <= bloc_->NombreCours()) g->ChoisirCours(bloc_, bloc_->LireCours(p), s);
        }
        // Brings the strip's lists into line with the choice the grid has just received.
        RecalculerChoix();
    }
    // the cell under the point becomes the grid's selected one
    const TCoordonneeGrille cel = g->CelluleDuPoint(Left() + x, Top() + y - 2);
    // The cell's coordinates count from 0 and the selection from 1: cell (2, 4) selects column 3,
    // row 5.
    g->SelectionnerColonne(cel.X + 1);
    g->SelectionnerLigne(cel.Y + 1);
}

void TBlocShape::RecalculerChoix() {
    if (!bloc_) return;
    // These are references to the strip's own lists, changed in place; the copies below serve to
    // tell whether anything changed.
    std::vector<uint32_t>& choisis = boutons_->Choisis();
    std::vector<uint32_t>& affiches = boutons_->Affiches();
    const std::vector<uint32_t> anciensChoisis = choisis, anciensAffiches = affiches;
    choisis.clear();
    for (int32_t i = 1; i <= bloc_->NombreCours(); ++i)
        if (EstCoursChoisiDuGenre(genre_, bloc_->LireCours(i))) choisis.push_back(uint32_t(i));
    // Chosen courses are the ones displayed. With none chosen, a single displayed course stays, so
    // {2} is kept, while {2, 3} or an empty list falls back to {1}.
    if (!choisis.empty())
        affiches = choisis;
    else if (affiches.size() != 1)
        affiches = {1};
    if (choisis != anciensChoisis || affiches != anciensAffiches) Invalidate();
}

// ---- TBlocBoutons

TBlocBoutons::TBlocBoutons(TBlocShape* forme) : forme_(forme) {}

TBlocBoutons::~TBlocBoutons() = default;

void TBlocBoutons::ChangerNombre(int32_t n) {
    if (n == nombre_) return;
    nombre_ = n;
    // At least one course must be displayed, or the block would paint none.
    if (affiches_.empty()) affiches_.push_back(1);
    Disposer();
}

void TBlocBoutons::ChangerZone(const TRect& r) {
    // Dessiner calls this at every paint, so an unchanged zone skips the layout.
    if (r == zone_) return;
    zone_ = r;
    Disposer();
}

int32_t TBlocBoutons::TailleBouton() const {
    const TBloc* bloc = forme_ ? forme_->Bloc() : nullptr;
    const TCustomGrilleZoom* g = bloc ? GrilleDuBloc(*bloc) : nullptr;
    if (!g) return 8;
    return TailleBoutonBloc(g->Orientation(), g->ColWidth(), g->RowHeight(), bloc->Longueur());
}

void TBlocBoutons::Disposer() {
    const TBloc* bloc = forme_ ? forme_->Bloc() : nullptr;
    const int orientation = OrientationDuBloc(bloc);
    const TDispositionBoutons d = DispositionDe(orientation, zone_, nombre_, premierNumero_, choisis_, affiches_);
    boutonsVisibles_ = d.BoutonsVisibles;
    defilement_ = d.Defilement;
    // Taken back because the layout may have moved the first visible number.
    premierNumero_ = d.PremierNumero;
}

// On entry r is the shape's whole rectangle, on return the room left for the courses. With a left
// strip of 12 in a rectangle from 0 to 100, r shrinks to 1..99, the strip takes 1..13, and r comes
// back as 12..100.
void TBlocBoutons::Dessiner(TCanvas& c, TRect& r) {
    const TBloc* bloc = forme_ ? forme_->Bloc() : nullptr;
    const int orientation = OrientationDuBloc(bloc);
    r.Inflate(-1, -1);
    const int cote = TailleBouton();
    TRect bande = r;
    if (orientation == 1)
        bande.Bottom = bande.Top + cote;
    else
        bande.Right = bande.Left + cote;
    // Must precede the DispositionDe call below, which reads zone_; MouseDown later tests clicks
    // against the same zone.
    ChangerZone(bande);
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = clBlack;
    c.FillRect(bande);
    c.Pen.Width = 1;
    HachurerRectangle(c, bande, kPasHachureBande, clBtnFace, clBtnFace);
    TRect bord = bande;
    Frame3D(c, bord, clBtnHighlight, clBtnShadow, 1);
    const TDispositionBoutons d = DispositionDe(orientation, zone_, nombre_, premierNumero_, choisis_, affiches_);
    TFont police;
    police.Assign(c.Font);
    c.Font.SetSize(std::max(1, taillePolice_));
    for (int k = 1; k <= d.NombreBoutonsDessines(); ++k) {
        const TRect b = d.RectangleBouton(k);
        if (d.EstFleche(k)) {
            DessinerBouton(c, b, false, clBtnFace);
            const int cx = (b.Left + b.Right) / 2, cy = (b.Top + b.Bottom) / 2, m = std::max(2, std::min(b.Width(), b.Height()) / 4);
            c.Brush.Color = clBlack;
            c.Pen.Color = clBlack;
            // The first button, when it is an arrow, points back (left or up); any other arrow
            // points forward.
            const bool premier = k == 1;
            if (orientation == 1)
                c.Polygon(premier ? std::vector<TPoint>{{cx - m, cy}, {cx + m, cy - m}, {cx + m, cy + m}}
                                  : std::vector<TPoint>{{cx + m, cy}, {cx - m, cy - m}, {cx - m, cy + m}});
            else
                c.Polygon(premier ? std::vector<TPoint>{{cx, cy - m}, {cx - m, cy + m}, {cx + m, cy + m}}
                                  : std::vector<TPoint>{{cx, cy + m}, {cx - m, cy - m}, {cx + m, cy - m}});
            continue;
        }
        const uint32_t numero = uint32_t(d.NumeroBouton(k));
        // Binary search needs both lists in ascending order. RecalculerChoix fills the chosen list
        // that way, and other code that changes the lists must keep to it.
        const bool choisi = std::binary_search(choisis_.begin(), choisis_.end(), numero);
        const bool affiche = std::binary_search(affiches_.begin(), affiches_.end(), numero);
        // Chosen wins over displayed: yellow with a red number, against white with a black one.
        // Both look pressed.
        DessinerBouton(c, b, choisi || affiche, choisi ? clYellow : affiche ? clWhite : clBtnFace);
        c.Font.SetColor(choisi ? clRed : clBlack);
        TRect t = b;
        c.TransparentText = true;
        c.DrawText(std::to_string(numero), t, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    c.Font.Assign(police);
    // what is left beside the strip, grown back to the shape's edges
    if (orientation == 1)
        r.Top = bande.Bottom;
    else
        r.Left = bande.Right;
    r.Inflate(1, 1);
}

void TBlocBoutons::Cliquer(TMouseButton b, TShiftState s, int x, int y) {
    if (b != TMouseButton::mbLeft || (s & ssRight) || !forme_) return;
    TBloc* bloc = forme_->Bloc();
    const int orientation = OrientationDuBloc(bloc);
    // The click is played on a copy of the state, so a click without effect leaves the strip
    // untouched.
    TDispositionBoutons d = DispositionDe(orientation, zone_, nombre_, premierNumero_, choisis_, affiches_);
    uint32_t position = 0;
    const TEffetClicBande effet = d.Cliquer({x, y}, (s & ssCtrl) != 0, position);
    if (effet == TEffetClicBande::Aucun) return;
    premierNumero_ = d.PremierNumero;
    choisis_ = d.Choisis;
    affiches_ = d.Affiches;
    Disposer();
    // The new lists are stored before the grid is told, so that code it runs in answer already
    // sees them. The position is checked against the block's current number of courses.
    if (effet == TEffetClicBande::Choix && bloc && bloc->Grille() && int32_t(position) <= bloc->NombreCours())
        bloc->Grille()->ChoisirCours(bloc, bloc->LireCours(int32_t(position)), s);
    forme_->Invalidate();
}

} // namespace tvl
