#include "tables/emploidutemps/ConversionAbsencesProfesseurs.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>

#include "tables/UniteTable.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/SemainesCours.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlOrdresAnnulationCours.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlOrdresRelationCoursSubstitut.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

namespace {

using AnciennesConversion = std::vector<AbsenceProfesseurAncienne>;

// A part of one week's lesson as an old absence left it: its place of the week and length, the
// subject taught, who teaches it and what it becomes (a replacement, a study period, nothing).
struct MorceauConversion {
    int32_t Place = 0;
    int32_t Duree = 0;
    uint32_t Matiere = 0;
    uint8_t Statut = kCoursNormal;
    std::vector<uint32_t> Professeurs; // ascending, without repeats
};

void AjouterProfesseurConversion(std::vector<uint32_t>& professeurs, uint32_t professeur) {
    const auto it = std::lower_bound(professeurs.begin(), professeurs.end(), professeur);
    if (it == professeurs.end() || *it != professeur) professeurs.insert(it, professeur);
}

bool RencontreConversion(const AbsenceProfesseurAncienne& a, int64_t debut, int64_t fin) {
    return a.PremierePlace <= fin && a.DernierePlace >= debut;
}

// Who takes the absent teacher's part [debut, fin]: a replacing teacher himself absent then hands
// it to his own replacing teacher, one step only; 0 when nobody takes it.
uint32_t RemplacantConversion(const AbsenceProfesseurAncienne& a, const AnciennesConversion& anciennes, int64_t debut, int64_t fin) {
    for (const AbsenceProfesseurAncienne& b : anciennes)
        if (b.Professeur == uint32_t(a.Remplacant) && RencontreConversion(b, debut, fin))
            return b.Remplacant >= 1 ? uint32_t(b.Remplacant) : 0;
    return uint32_t(a.Remplacant);
}

// The week joins the weeks of the record found (siennes), else a record is made for it alone.
void AjouterSemaineConversion(const TypeDomaineHebdomadaire* siennes, int32_t semaine,
                              bool (*modifier)(const TypeDomaineHebdomadaire&),
                              const std::function<bool(const TypeDomaineHebdomadaire&)>& creer) {
    if (!siennes) {
        creer(SemaineSeule(semaine));
        return;
    }
    if (siennes->Contient(semaine)) return;
    TypeDomaineHebdomadaire s = *siennes;
    s.Ajouter(semaine);
    modifier(s);
}

void AnnulerConversion(uint32_t cours, int32_t cause, int32_t semaine) {
    const bool trouvee = AnnulationCoursTrouver(cours, cause);
    AjouterSemaineConversion(trouvee ? &AnnulationCoursCourante().Semaines : nullptr, semaine, AnnulationCoursModifierSemaines,
                             [&](const TypeDomaineHebdomadaire& s) { return AnnulationCoursCreer(cours, cause, s); });
}

// An existing course of the part's class, group, place, subject, length and status whose teachers
// all teach the part (a replacement only when it replaces the same source already), else 0.
uint32_t SubstitutExistantConversion(uint32_t source, const Cours& c, const MorceauConversion& m) {
    uint32_t trouve = 0;
    ParcourirCoursDeStatut(m.Statut, [&] {
        const Cours k = CoursCourant();
        if (k.Classe != c.Classe || k.Groupe != c.Groupe || k.Place != uint32_t(m.Place) || k.Matiere != m.Matiere ||
            k.Duree != uint32_t(m.Duree))
            return false;
        const uint32_t numero = CoursNumeroCourant();
        const std::vector<uint32_t> siens = ListerProfesseursDuCours(numero);
        if (!std::includes(m.Professeurs.begin(), m.Professeurs.end(), siens.begin(), siens.end())) return false;
        if (m.Statut == kCoursRemplacement && !RelationCoursSubstitutTrouver(source, numero)) return false;
        trouve = numero;
        return true;
    });
    return trouve;
}

// The part becomes a substitute course of the source for the week: one that fits takes the week,
// else a copy of the source is made for that week alone; then the link takes the week.
void SubstituerConversion(uint32_t source, const Cours& c, const MorceauConversion& m, int32_t semaine) {
    const TypeDomaineHebdomadaire seule = SemaineSeule(semaine);
    TypeDomaineHebdomadaire appel = c.SemainesAppel;
    appel &= seule;
    uint32_t substitut = SubstitutExistantConversion(source, c, m);
    if (substitut != 0) {
        if (!StockageAllerAuRecord(UniteCours().Table(), substitut)) return;
        Cours r = CoursCourant();
        r.Semaines |= seule;
        r.SemainesAppel |= appel;
        if (!(r.Semaines == CoursCourant().Semaines) || !(r.SemainesAppel == CoursCourant().SemainesAppel)) CoursModifier(r);
    } else {
        Cours r = c;
        // the copy is no record of a file yet
        r.CleFichier = 0;
        r.Statut = m.Statut;
        r.Matiere = m.Matiere;
        r.Place = uint32_t(m.Place);
        r.Duree = uint32_t(m.Duree);
        r.Semaines = seule;
        r.SemainesAppel = appel;
        if (!CoursCreer(r)) return;
        substitut = CoursNumeroCourant();
        if (m.Statut != kCoursPermanence && !m.Professeurs.empty()) AjouterProfesseursAuCours(m.Professeurs);
    }
    const bool lie = RelationCoursSubstitutTrouver(source, substitut);
    AjouterSemaineConversion(lie ? &RelationCoursSubstitutCourante().Semaines : nullptr, semaine, RelationCoursSubstitutModifierSemaines,
                             [&](const TypeDomaineHebdomadaire& s) { return RelationCoursSubstitutCreer(source, substitut, s); });
}

// The parts of the week's lesson, one per rank of the absences each teacher has in it: a teacher
// with no absence of that rank teaches the part; an absent one's absence bounds it and says what
// the part becomes.
std::vector<MorceauConversion> MorceauxConversion(const Cours& c, const std::vector<uint32_t>& professeurs,
                                                  const std::map<uint32_t, std::vector<const AbsenceProfesseurAncienne*>>& parProfesseur,
                                                  size_t rangs, const AnciennesConversion& anciennes, int64_t debut) {
    std::vector<MorceauConversion> morceaux;
    int32_t total = 0;
    for (size_t i = 0; i < rangs; ++i) {
        MorceauConversion m{int32_t(c.Place), int32_t(c.Duree), c.Matiere, kCoursNormal, {}};
        for (uint32_t p : professeurs) {
            const auto it = parProfesseur.find(p);
            if (it == parProfesseur.end() || it->second.size() <= i) {
                AjouterProfesseurConversion(m.Professeurs, p);
                if (m.Statut == kCoursNormal) m.Statut = kCoursRemplacement;
                continue;
            }
            const AbsenceProfesseurAncienne& a = *it->second[i];
            int64_t d = debut + (m.Place - int32_t(c.Place)), f = d + m.Duree - 1;
            // a part starting later keeps its end: it never runs past the lesson
            if (a.PremierePlace > d && a.PremierePlace <= f) {
                m.Place += int32_t(a.PremierePlace - d);
                d = a.PremierePlace;
            }
            if (a.DernierePlace >= d && a.DernierePlace < f) f = a.DernierePlace;
            m.Duree = int32_t(std::min<int64_t>(f - d + 1, int64_t(c.Duree) - total));
            if (a.Matiere != 0) m.Matiere = a.Matiere;
            if (a.Remplacant == -1) {
                m.Statut = kCoursPermanence;
            } else if (a.Remplacant == -2) {
                m.Statut = kCoursAnnule;
            } else if (a.Remplacant >= 1) {
                const uint32_t r = RemplacantConversion(a, anciennes, d, d + m.Duree - 1);
                if (r != 0) AjouterProfesseurConversion(m.Professeurs, r);
                m.Statut = r != 0 ? kCoursRemplacement : kCoursAnnule;
            }
        }
        // the lesson is shared out already: nothing of it is left for this part
        if (m.Duree <= 0) continue;
        total += m.Duree;
        morceaux.push_back(std::move(m));
    }
    return morceaux;
}

void ConvertirSemaineConversion(uint32_t cours, const Cours& c, const std::vector<uint32_t>& professeurs, int32_t semaine,
                                const AnciennesConversion& anciennes) {
    const int64_t debut = ConvertirPlaceSemaineEnPlace(int32_t(c.Place), semaine), fin = debut + c.Duree - 1;
    std::map<uint32_t, std::vector<const AbsenceProfesseurAncienne*>> parProfesseur;
    size_t rangs = 0;
    for (uint32_t p : professeurs) {
        std::vector<const AbsenceProfesseurAncienne*> siennes;
        for (const AbsenceProfesseurAncienne& a : anciennes)
            if (a.Professeur == p && RencontreConversion(a, debut, fin)) siennes.push_back(&a);
        if (siennes.empty()) continue;
        std::stable_sort(siennes.begin(), siennes.end(),
                         [](const AbsenceProfesseurAncienne* x, const AbsenceProfesseurAncienne* y) { return x->PremierePlace < y->PremierePlace; });
        rangs = std::max(rangs, siennes.size());
        parProfesseur.emplace(p, std::move(siennes));
    }
    if (rangs == 0) return;
    const std::vector<MorceauConversion> morceaux = MorceauxConversion(c, professeurs, parProfesseur, rangs, anciennes, debut);

    for (const auto& [professeur, siennes] : parProfesseur)
        for (const AbsenceProfesseurAncienne* a : siennes)
            if (a->Absence != 0) AnnulerConversion(cours, int32_t(a->Absence), semaine);

    int32_t total = 0, premiere = INT32_MAX;
    for (const MorceauConversion& m : morceaux) {
        total += m.Duree;
        premiere = std::min(premiere, m.Place);
    }
    if (total < int32_t(c.Duree)) {
        // what the absences left of the lesson is held by its own teachers
        const int32_t place = premiere == int32_t(c.Place) ? premiere + total : int32_t(c.Place);
        SubstituerConversion(cours, c, {place, int32_t(c.Duree) - total, c.Matiere, kCoursRemplacement, professeurs}, semaine);
    }
    for (const MorceauConversion& m : morceaux) {
        if (m.Statut == kCoursRemplacement) SubstituerConversion(cours, c, m, semaine);
        else if (m.Statut == kCoursPermanence) SubstituerConversion(cours, c, {m.Place, m.Duree, c.Matiere, kCoursPermanence, {}}, semaine);
    }
}

} // namespace

bool ConvertirAbsencesProfesseursSurCours(const AnciennesConversion& anciennes) {
    const uint32_t ordinaires = anciennes.empty() ? 0 : CompterCoursDeStatut(kCoursNormal);
    if (ordinaires == 0) return false;
    TCrochetTable crochet;
    uint32_t vus = 0;
    ParcourirCours([&] {
        if (vus == ordinaires) return true;
        const Cours c = CoursCourant();
        if (c.Statut != kCoursNormal) return false;
        ++vus;
        const uint32_t cours = CoursNumeroCourant();
        const std::vector<uint32_t> professeurs = ListerProfesseursDuCours(cours);
        for (int32_t semaine = 1; semaine <= 52; ++semaine)
            if (c.Semaines.Contient(semaine)) ConvertirSemaineConversion(cours, c, professeurs, semaine, anciennes);
        return false;
    });
    return vus < ordinaires;
}

} // namespace tvl
