/*
 * Cuts the current averages table into printable pages, appending their rows to one flat list
 * while the plan records a column layout for each page. ZentilConstruireTableau takes widths
 * prepared by ZentilCalculerInfosColonnes, may stretch them, asks ZentilBlocsLignes how many row
 * blocks are needed, then emits one page per slice of columns for each block. ConstructionZentil
 * carries the options, the columns and the output list through the header, cell and numbering
 * steps. The list holds no page separator: page boundaries come from padding with blank rows.
 */
#include "printouts/results/TvlImpResultatZentil.h"

#include <algorithm>
#include <cmath>

#include "foundation/Couleurs.h"
#include "objectdb/Traduction.h"
#include "results/core/EcartZentil.h"
#include "tables/UniteTable.h"
#include "tables/notes/LectureTableauMoyennes.h"
#include "tables/notes/LignesImpressionMoyennes.h"
#include "tables/notes/TableauMoyennes.h"
#include "tables/notes/TableauResultats.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"

namespace tvl {

namespace {

// Blue sits in the high byte and red in the low one, so 0x00FF0000 is blue and 0x00DFBFFF is a
// pink with full red.
constexpr uint32_t kBlancZentilImp = 0x00FFFFFF, kArgentZentilImp = 0x00C0C0C0, kBleuZentilImp = 0x00FF0000, kGrisZentilImp = 0x00808080,
                   kRoseZentilImp = 0x00DFBFFF;
// Must equal the number of rows Entete appends (one title, four blanks, one period row, one
// column-title row), because the room left for pupils is derived from it.
constexpr uint32_t kEnteteZentilImp = 7;

// Division rounded up: 25 columns at 8 per page give (25 + 7) / 8 = 4. A zero divisor gives 0.
uint32_t PlafondZentil(uint32_t a, uint32_t b) { return b == 0 ? 0 : (a + b - 1) / b; }

struct ConstructionZentil {
    PlanZentil& Plan;
    const OptionsZentil& O;
    std::vector<TLigneTableauZentil>& Lignes;
    std::vector<TLigneTableauResultats> Colonnes;
    uint32_t R = 1;

    // Numbers follow the length of the list, so they start at 1 and run on when another table is
    // appended to the same list.
    void Ajouter(TLigneTableauZentil l) {
        l.Numero = uint32_t(Lignes.size()) + 1;
        Lignes.push_back(l);
    }

    // Fills the column cells of either header row; genre selects which. The entries of
    // page.Colonnes are indices into Colonnes, while i is the position on the page, so the same
    // cell slot holds a different column on each page.
    void Cellules(TLigneTableauZentil& l, uint8_t genre, const InfosColonnesZentil& page) {
        l.Genre = genre;
        for (size_t i = 0; i < page.Colonnes.size() && i < kColonnesImpZentil; ++i) {
            const TLigneTableauResultats& col = Colonnes[page.Colonnes[i]];
            if (O.Comparatif) {
                // A comparison column takes its colour from the meta-subject in both header rows,
                // but its name only in the period row. If the record is not found, the cell stays
                // blank and white.
                if (const auto m = LireEnregistrement<MetaMatiere>(col.MetaMatiere)) {
                    if (genre == kZentilPeriode) l.Cellules[i].Affecter(m->Nom.Texte());
                    l.CouleursFondCellules[i] = m->Couleur;
                }
                l.CouleursTexteCellules[i] = 0;
                continue;
            }
            const auto s = LireEnregistrement<Service>(col.Service);
            uint32_t couleur = kBlancZentilImp;
            std::string code;
            if (s) {
                // The key in s->Matiere designates a subject for a main service and a sub-subject
                // otherwise. In the second case the colour is reached through the parent subject,
                // so a sub-service shares the colour of its subject.
                if (s->Principal) {
                    if (const auto m = LireEnregistrement<Matiere>(s->Matiere)) code = m->Code.Texte(), couleur = CouleurDeMetaMatiere(m->MetaMatiere);
                } else if (const auto sm = LireEnregistrement<SousMatiere>(s->Matiere)) {
                    code = sm->Libelle.Texte();
                    if (const auto m = LireEnregistrement<Matiere>(sm->Matiere)) couleur = CouleurDeMetaMatiere(m->MetaMatiere);
                }
            }
            if (genre == kZentilPeriode) {
                l.Cellules[i].Affecter(col.EnTete ? NomSurMatiereColonne(col.OrdreSurMatiere) : code);
                // Main columns are bold only when sub-services are shown beside them; other
                // columns are italic.
                l.StylesCellules[i] = col.Principale ? (O.SousServices ? 1 : 0) : 2;
                if (O.NomsProfesseurs && s && s->Professeur) l.Professeurs[i].Affecter(FormaterNomPrenomProfesseur(s->Professeur, true, false));
                continue;
            }
            if (col.EnTete) {
                l.Cellules[i].Affecter(NomSurMatiereColonne(col.OrdreSurMatiere));
                continue;
            }
            // Only the column-title row gets this far, so outside the comparison the period row
            // and grouping columns keep their white background.
            l.CouleursFondCellules[i] = couleur;
            l.CouleursTexteCellules[i] = CouleurTexteContrastee(couleur);
            if (col.Principale) {
                l.Cellules[i].Affecter(NoteEnTexte(col.CoefficientGeneral, false, true));
                l.StylesCellules[i] = 1;
            } else {
                l.Cellules[i].Affecter(TexteCoefficientColonne(col.CoefficientPeriode));
                l.StylesCellules[i] = 2;
                // Replaces the contrasted colour set above: a sub-service coefficient is black
                // whatever its background.
                l.CouleursTexteCellules[i] = 0;
            }
        }
    }

    void Entete(const InfosColonnesZentil& page, uint32_t eleves) {
        TLigneTableauZentil t = ZentilViderLigne();
        if (!O.Comparatif) {
            // In the comparison this row stays blank but is still added, which keeps the header at
            // seven rows.
            t.Genre = kZentilTitre;
            t.Libelle.Affecter(TraduireCle("TvlConstClasse") + " : " + O.Classe);
        }
        Ajouter(t);
        for (int i = 0; i < 4; ++i) Ajouter(ZentilViderLigne());
        TLigneTableauZentil p = ZentilViderLigne();
        Cellules(p, kZentilPeriode, page);
        p.Libelle.Affecter(TraduireCle("EcnDevoirPeriode") + " : " + O.Periode);
        Ajouter(p);
        TLigneTableauZentil c = ZentilViderLigne();
        Cellules(c, kZentilTitresColonnes, page);
        c.CouleurFond = kArgentZentilImp;
        c.CouleurTexte = O.NoirEtBlanc ? 0 : kBleuZentilImp;
        if (O.Comparatif) c.Libelle.Affecter(TraduireCle("EcnAffResultatGroupeclasseMoyenneNomClasse"));
        else c.Libelle.Affecter(eleves == 1 ? TraduireCle("EcnAffResultatGroupeClasseMoyenne1Eleve") : std::to_string(eleves) + " " + TraduireCle("TvlConstEleves"));
        Ajouter(c);
    }

    // Le texte d'une cellule, sa couleur et son gras, comme la vue les écrit.
    void Cellule(TLigneTableauZentil& l, size_t i, size_t colonne, const ListesLigneMoyennes& listes) {
        const TLigneTableauResultats& col = Colonnes[colonne];
        const std::string t = TexteCelluleMoyenne(colonne, listes, col);
        const bool choix = O.PageZentilOuverte && colonne < listes.ChoixZentil.size() && listes.ChoixZentil[colonne] != 0;
        const TListeNotes& moyennes = listes.MoyennesColonnes;
        // Both the vector size and Nombre bound the index, so a column beyond either one counts as
        // having no value.
        const TNote moyenne = colonne < moyennes.Notes.size() && colonne < moyennes.Nombre ? moyennes.Notes[colonne] : kNoteSansValeur;
        const TListeNotes& troisiemes = listes.TroisiemesColonnes;
        const TNote troisieme = colonne < troisiemes.Notes.size() && colonne < troisiemes.Nombre ? troisiemes.Notes[colonne] : kNoteSansValeur;
        if (t.empty()) {
            // The dash marks only the kNoteSansValeurEncore state, tested on the third average for
            // a chosen column and on the ordinary average otherwise. Other empty texts leave the
            // cell blank.
            if ((choix ? troisieme : moyenne) == kNoteSansValeurEncore) l.Cellules[i].Affecter("-");
            return;
        }
        // Reads the cell background, so the caller must set any alternating colour before calling.
        // The gap colour below replaces the ink only where the contrast is black, which keeps
        // light ink on dark cells.
        uint32_t encre = CouleurTexteContrastee(l.CouleursFondCellules[i]);
        if (O.PageZentilOuverte) {
            if (choix) l.StylesCellules[i] = 1;
            else if (encre == 0) encre = CouleurEcartZentil(moyenne, troisieme);
        }
        // Comes last so that a text in parentheses is grey whatever colour was chosen before.
        if (t.front() == '(') encre = kGrisZentilImp;
        l.CouleursTexteCellules[i] = encre;
        l.Cellules[i].Affecter(t);
    }
};

} // namespace

// Zero initialisation alone would give genre kZentilTitre and black backgrounds, hence the
// explicit values.
TLigneTableauZentil ZentilViderLigne() {
    TLigneTableauZentil l{};
    l.Genre = kZentilVide;
    l.CouleurFond = kBlancZentilImp;
    l.CouleursFondCellules.fill(kBlancZentilImp);
    return l;
}

// With k = 6, an angle of 27 degrees and h = 50, tan gives about 0.5095, so the result is
// floor(152.86) = 152, in the unit of h.
int32_t ZentilDecalageOblique(double k, double angle, double h) { return int32_t(std::floor(std::tan(angle * M_PI / 180.0) * h * k)); }

// Works in tenths of a millimetre. For 190 mm, a digit width of 20 and a row height of 50, w is
// 120 and the fixed columns take 420 + 3 × 120 = 780 with the general average. That leaves 1900 -
// 152 - 780 = 968, so 8 columns fit. At least one column is always reported; tient is only ever
// lowered to false, so the caller must initialise it.
void ZentilCalculerInfosColonnes(const MesuresZentil& m, InfosColonnesZentil& infos, bool moyenneGenerale, bool& tient) {
    const double d = std::max(1.0, m.LargeurChiffre);
    const int32_t w = std::max<int32_t>(1, int32_t(std::ceil(6 * d)));
    infos.NombreFixes = moyenneGenerale ? 4 : 3;
    infos.LargeursFixes.assign(size_t(infos.NombreFixes), w);
    infos.LargeursFixes[0] = int32_t(std::floor(3.5 * w));
    int32_t f = int32_t(10 * m.LargeurImprimable) - ZentilDecalageOblique(6, 27, m.HauteurLigne);
    for (int32_t l : infos.LargeursFixes) f -= l;
    if (tient && w > f) tient = false;
    infos.LargeurMatiere = w;
    infos.ColonnesQuiTiennent = std::max<int32_t>(1, f / w);
}

// Shares the width left by the label column equally between n subject columns and the other fixed
// ones. With the 1900, 420 and 152 above, n = 5 and four fixed columns, 1328 / 8 gives 166 each.
// The fixed widths must already be filled, otherwise nothing changes.
void ZentilElargirColonnes(const MesuresZentil& m, InfosColonnesZentil& infos, uint32_t n) {
    if (infos.LargeursFixes.empty()) return;
    const int64_t parts = int64_t(n) + infos.NombreFixes - 1;
    if (parts <= 0) return;
    const int32_t l =
        int32_t(std::floor(double(int32_t(10 * m.LargeurImprimable) - infos.LargeursFixes[0] - ZentilDecalageOblique(6, 27, m.HauteurLigne)) / double(parts)));
    infos.LargeurMatiere = l;
    for (size_t i = 1; i < infos.LargeursFixes.size(); ++i) infos.LargeursFixes[i] = l;
}

// The extra 1 reserves the averages row. With 39 pupils and 27 rows per page, 20 rows remain after
// the header and v is 2; outside the comparison 40 + 1 exceeds 40, so a third block is added,
// which will carry only the header and the averages row.
uint32_t ZentilBlocsLignes(uint32_t eleves, uint32_t lignesParPage, bool comparatif) {
    const uint32_t corps = lignesParPage > kEnteteZentilImp ? lignesParPage - kEnteteZentilImp : 1;
    uint32_t v = PlafondZentil(eleves + 1, corps);
    if (!comparatif && eleves + 1 + (v - 1) > corps * v) v += PlafondZentil(v - 1, corps * v);
    return v;
}

void ZentilConstruireTableau(PlanZentil& plan, const InfosColonnesZentil& infos, const MesuresZentil& mesures, const OptionsZentil& o,
                             std::vector<TLigneTableauZentil>& lignes) {
    const TEtatTableauMoyennes* e = EtatTableauMoyennesCourant;
    if (!e) return;
    // Built before b so that it is in place when b's initialiser reads the displayed columns, and
    // kept until the function returns.
    GardeEtatTableauResultats garde(&e->Colonnes);
    ConstructionZentil b{plan, o, lignes, ColonnesAfficheesTableauResultats()};
    const uint32_t R = uint32_t(std::max(1, plan.LignesParPage));
    b.R = R;
    const uint32_t P = infos.ColonnesQuiTiennent < 1 ? kColonnesImpZentil : uint32_t(infos.ColonnesQuiTiennent);
    const uint32_t M = plan.IndexMaxColonnes > 0 ? uint32_t(plan.IndexMaxColonnes) + 1 : 1;
    std::vector<LigneMoyennesLue> eleves;
    for (const LigneMoyennesLue& l : LignesTableauMoyennes(kIndexMoyennesAffichage))
        if (l.Ligne.Periode == 0) eleves.push_back(l);
    const uint32_t E = uint32_t(eleves.size());
    const uint32_t S = uint32_t(b.Colonnes.size());
    const uint32_t corps = R > kEnteteZentilImp ? R - kEnteteZentilImp : 1;
    const uint32_t V = ZentilBlocsLignes(E, R, o.Comparatif);
    // au plus les 40 cellules d'une ligne
    const uint32_t C = std::min({M, P, kColonnesImpZentil});
    // At least one page per block, so a table without columns still prints its pupils. With S = 25
    // and C = 8 the four pages hold 8, 8, 8 and 1 columns.
    const uint32_t H = std::max(1u, PlafondZentil(S, C));
    InfosColonnesZentil base = infos;
    if (o.Elargir && std::min(S, M) < P) ZentilElargirColonnes(mesures, base, std::min(S, M));
    uint32_t suivant = 0;
    for (uint32_t bloc = 0; bloc < V; ++bloc) {
        // The inner min keeps the unsigned subtraction from wrapping; a block past the last pupil
        // gets zero rows.
        const uint32_t fb = std::min(E - std::min(E, suivant), corps);
        uint32_t g = 0;
        for (uint32_t j = 0; j < H; ++j) {
            const uint32_t n = std::min(C, S - std::min(S, g));
            InfosColonnesZentil page = base;
            // plan.Pages grows only after the loops, so it is a fixed offset here. With H = 4, the
            // third page of the second block is offset + 4 + 2 + 1.
            page.Page = plan.Pages + int32_t(bloc * H + j) + 1;
            for (uint32_t c = 0; c < n; ++c) page.Colonnes.push_back(g + c);
            b.Entete(page, E);
            for (uint32_t k = 0; k < fb; ++k) {
                const LigneMoyennesLue& r = eleves[suivant + k];
                TLigneTableauZentil l = ZentilViderLigne();
                l.Genre = kZentilEleve;
                l.MoyenneGenerale.Affecter(NoteDuTableauEnTexte(r.Ligne.Moyenne));
                // The names shift between source and row: MoyenneZentil feeds the simulated
                // average and MoyenneTroisieme the Zentil one. The footer uses the same mapping.
                l.MoyenneSimulee.Affecter(NoteDuTableauEnTexte(r.Ligne.MoyenneZentil));
                l.MoyenneZentil.Affecter(NoteDuTableauEnTexte(r.Ligne.MoyenneTroisieme));
                l.CouleurMoyenneGenerale = CouleurEcartZentil(r.Ligne.Moyenne, r.Ligne.MoyenneTroisieme);
                // the name, the other label or the pupil's number, as chosen for the averages
                l.Libelle.Affecter(TexteTitreEleve(r.Ligne, !o.Comparatif && o.PageZentilOuverte));
                // le premier, le troisième... élève du bloc sur la couleur alternée
                const bool alterne = o.Alterner && k % 2 == 0;
                const uint32_t fond = o.NoirEtBlanc ? kArgentZentilImp : o.CouleurAlternee;
                if (alterne) l.CouleurFond = fond;
                for (uint32_t c = 0; c < n; ++c) {
                    if (alterne) l.CouleursFondCellules[c] = fond;
                    b.Cellule(l, c, g + c, r.Listes);
                }
                b.Ajouter(l);
            }
            // The averages row goes on every column page of the last block, with its subject cells
            // left empty.
            if (bloc + 1 == V) {
                TLigneTableauZentil pied = ZentilViderLigne();
                pied.Genre = kZentilMoyenne;
                pied.Libelle.Affecter(TraduireCle(o.Comparatif ? "EcnAffResultatGroupeClasseMoyenneDesClasses" : "EcnImpResultatClasseMoyenneDeLaClasse"));
                pied.MoyenneGenerale.Affecter(NoteDuTableauEnTexte(e->MoyenneGenerale));
                pied.MoyenneSimulee.Affecter(NoteDuTableauEnTexte(e->MoyenneZentil));
                pied.MoyenneZentil.Affecter(NoteDuTableauEnTexte(e->MoyenneTroisieme));
                pied.CouleurFond = kRoseZentilImp;
                b.Ajouter(pied);
            }
            // Fills up to the next multiple of R, which assumes the list began on such a multiple.
            // With R = 27, a last page of 7 + 10 + 1 rows receives 9 blanks; without them the next
            // header would start on the same page.
            if (const uint32_t reste = uint32_t(lignes.size()) % R)
                for (uint32_t k = reste; k < R; ++k) b.Ajouter(ZentilViderLigne());
            plan.ColonnesParPage.push_back(n);
            plan.Infos.push_back(page);
            g += n;
        }
        // Advances only once all column pages of the block are done, because they repeat the same
        // pupils.
        suivant += fb;
    }
    plan.Pages += int32_t(V * H);
}

} // namespace tvl
