#include "tables/emploidutemps/EtatsCours.h"

#include <optional>

#include "objectdb/Traduction.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlRelationCoursSubstitut.h"

namespace tvl {

int ComparerCoursSubstitut(uint32_t substitut) {
    const std::optional<Cours> s = LireEnregistrement<Cours>(substitut);
    if (!s) return 7;
    const uint32_t normal = TrouverCoursNormalDuSubstitut(substitut);
    if (normal == 0) return 6;
    const std::optional<Cours> n = LireEnregistrement<Cours>(normal);
    if (!n) return 7;
    const bool d = n->Duree == s->Duree;
    const bool p = d && n->Place == s->Place;
    const bool i = p || (n->Place <= s->Place && n->Place + n->Duree >= s->Place + s->Duree);
    const bool m = n->Matiere == s->Matiere;
    const bool e = n->Classe == s->Classe && n->Groupe == s->Groupe && n->Salle.Texte() == s->Salle.Texte() &&
                   ProfesseursIdentiques(substitut, normal);
    if (m && e && i) return p ? 0 : 1;
    if (m && e) return d ? 2 : 3;
    if (i) return p ? 4 : 5;
    return 7;
}

bool EstCoursAnnuleOuRemplaceEnSemaine(uint32_t cours, int32_t semaine) {
    return EstCoursAnnuleEnSemaine(cours, semaine) || EstCoursRemplaceEnSemaine(cours, semaine);
}

std::string CoursLibelleEtat(uint32_t cours, int32_t semaine, bool avecProfesseur) {
    const std::optional<Cours> c = LireEnregistrement<Cours>(cours);
    if (!c) return {};
    static const char* const kNatures[] = {"TvlCoursATraiter",     "TvlCoursMaintenu",     "TvlCoursDeplace",
                                           "TvlCoursModifie",      "TvlCoursRemplacement", "TvlCoursRemplacement",
                                           "TvlCoursExceptionnel", "TvlCoursModifie"};
    switch (c->Statut) {
    case kCoursAnnule: return TraduireCle("TvlCoursAnnule");
    case kCoursRemplacement: return TraduireCle(kNatures[ComparerCoursSubstitut(cours)]);
    case kCoursPermanence: return TraduireCle("TvlCoursPermanence");
    case kCoursNormal:
        if (!EstCoursAnnuleOuRemplaceEnSemaine(cours, semaine)) return {};
        if (EstCoursAnnuleParAbsenceProfesseur(cours, semaine))
            return TraduireCle(avecProfesseur ? "TvlCoursAbsenceProfesseur" : "TvlCoursAbsence");
        return TraduireCle("TvlCoursAnnule");
    default: return {};
    }
}

} // namespace tvl
