/*
 * Works out which records go into a teacher's file. The tables concerned are copied into memory,
 * record numbers are gathered by following links outward from the teacher's services, and the
 * numbers become sorted idents per table at the end. PerimetreEcriture points to the perimeter in
 * force: the guard installs it and puts the former one back, and the record count consults it. The
 * same memory copies also serve a separate, simpler count of one teacher's data.
 */
#include "tables/assemblage/PerimetreFichierProfesseur.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <unordered_map>

#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/UniteTable.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/TvlCommentaireOrientation.h"
#include "tables/orientation/TvlRelationOrientationNiveau.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/structure/TvlRelationsMef.h"
#include "tables/web/TvlRelationsInternet.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"

namespace tvl {

// Null means no restriction, and counts then cover whole tables. The pointer owns nothing: it
// refers to the perimeter held inside a guard.
const PerimetreFichierProfesseur* PerimetreEcriture = nullptr;

// Null and an empty vector differ: null means the table has no restriction, an empty vector means
// that none of its records go out.
const std::vector<uint32_t>* PerimetreFichierProfesseur::Ensemble(const std::string& tag) const {
    const auto it = Ensembles.find(tag);
    return it == Ensembles.end() ? nullptr : &it->second;
}

// Without an entry the result is an empty std::function, which must be tested before it is called,
// since calling it throws.
std::function<void(void*)> PerimetreFichierProfesseur::Retouche(const std::string& tag) const {
    const auto it = Retouches.find(tag);
    return it == Retouches.end() ? std::function<void(void*)>() : it->second;
}

// A table listed here gets no set of idents, so numbers gathered for it, such as those of .BUL or
// .MRQ, have no effect on the result.
bool TableEntiereDansFichierProfesseur(const std::string& tag) {
    // nomenclatures only: no person, no result, no message, no text typed about anyone
    static const std::set<std::string> entieres = {
        ".FIL", ".DSP", ".MTM", ".MEF", ".PAY", ".DEP", ".LIE", ".ENU", ".RGM", ".SIT", ".PER", ".JFE",
        ".SAB", ".MOS", ".MOR", ".SQG", ".SEQ", ".NAT", ".SAC", ".MOO", ".NAP", ".NAS", ".RNP", ".MAP",
        ".CCT", ".EVT", ".CAT", ".BUL", ".MRQ",
        // the guidance catalogue that a level's orientations lead to
        ".SPE", ".OPT", ".ZON", ".ETC", ".LV1", ".REL", ".ROE", ".RSE", ".RSO", ".ROA",
    };
    return entieres.count(tag) != 0;
}

// With a set of 30 idents in force for a table of 500 records this gives 30; with no perimeter, or
// no set for the tag, it gives the unit's own count.
uint32_t NombreEnregistrementsEcrits(const TUniteTable& unite) {
    if (!PerimetreEcriture) return unite.Compter();
    const std::vector<uint32_t>* ensemble = PerimetreEcriture->Ensemble(unite.Description().Tag);
    return ensemble ? uint32_t(ensemble->size()) : unite.Compter();
}

// The former pointer is saved before anything else, so guards can be nested if they end in reverse
// order. The new perimeter is installed only once it is complete; during the calculation the
// former one stays in force.
GardePerimetreEcriture::GardePerimetreEcriture() : ancien_(PerimetreEcriture) {
    CalculerPerimetreFichierProfesseur(perimetre_);
    PerimetreEcriture = &perimetre_;
}

GardePerimetreEcriture::~GardePerimetreEcriture() { PerimetreEcriture = ancien_; }

namespace {

// One table read once, in record-number order: each record as its memory copy, found by its
// number. The walk keeps the table's cursor.
template <class R>
struct PhotoPerimetre {
    // The first two vectors run in parallel: numeros[i] is the record number of lignes[i], and
    // rangs leads from a number back to i.
    std::vector<uint32_t> numeros;
    std::vector<R> lignes;
    std::unordered_map<uint32_t, size_t> rangs;

    explicit PhotoPerimetre(const char* tag) {
        TUniteTable* u = UniteParTag(tag);
        // The raw copy below needs a record of exactly sizeof(R) bytes. With another size, an
        // absent unit or a closed table the copy stays empty, so lookups give null and walks do
        // nothing.
        if (!u || !u->Table() || u->Description().TailleMemoire != sizeof(R)) return;
        u->Parcourir(1, [&] {
            R r;
            std::memcpy(&r, u->Tampon(), sizeof(R));
            rangs[StockageNumeroRecordCourant(u->Table())] = lignes.size();
            numeros.push_back(StockageNumeroRecordCourant(u->Table()));
            lignes.push_back(r);
            return false;
        });
    }
    // Null for a number that was not read, which callers use to skip empty links. The pointer
    // stays valid as long as this object, because the rows stop growing after construction.
    const R* Lire(uint32_t numero) const {
        const auto it = rangs.find(numero);
        return it == rangs.end() ? nullptr : &lignes[it->second];
    }
    template <class F>
    void Pour(F&& f) const {
        for (size_t i = 0; i < lignes.size(); ++i) f(numeros[i], lignes[i]);
    }
};

// The record numbers gathered per tag, turned into idents at the end.
class CollectePerimetre {
public:
    // True only the first time a number is gathered. Callers rely on that to expand a service,
    // class or pupil once. Zero stands for an empty link and is refused.
    bool Ajouter(const char* tag, uint32_t numero) {
        if (numero == 0) return false;
        return numeros_[tag].insert(numero).second;
    }
    // Answers for what has been gathered so far, so a test on a tag must come after the steps that
    // fill it.
    bool Contient(const char* tag, uint32_t numero) const {
        const auto it = numeros_.find(tag);
        return it != numeros_.end() && it->second.count(numero) != 0;
    }
    void Rendre(PerimetreFichierProfesseur& p) const {
        PourChaqueTable([&](TUniteTable& u) {
            const std::string& tag = u.Description().Tag;
            if (TableEntiereDansFichierProfesseur(tag)) return;
            // The entry is created even when nothing was gathered or the table is closed, because
            // a missing entry would read as a table without restriction.
            std::vector<uint32_t>& idents = p.Ensembles[tag];
            const auto it = numeros_.find(tag);
            if (it == numeros_.end() || !u.Table()) return;
            for (uint32_t n : it->second) {
                TPositionSauvee position(u.Table());
                // A number whose record can't be reached is dropped and leaves no ident.
                if (!StockageAllerAuRecord(u.Table(), n)) continue;
                uint32_t ident = 0;
                // The ident is read as four bytes at offset 4 of the record, whatever the table,
                // so each table treated here must keep it there.
                std::memcpy(&ident, u.Tampon() + 4, sizeof ident);
                idents.push_back(ident);
            }
            // std::unique removes only neighbouring duplicates, hence the sort first: 7, 3, 7
            // becomes 3, 7, 7 and then 3, 7.
            std::sort(idents.begin(), idents.end());
            idents.erase(std::unique(idents.begin(), idents.end()), idents.end());
        });
    }
    // the reserved first record of a table, found by its ident
    void AjouterIdentUn(const char* tag) {
        TUniteTable* u = UniteParTag(tag);
        if (!u || !u->Table()) return;
        TPositionSauvee position(u->Table());
        // The sets hold record numbers, so the number under the cursor is stored and not the ident
        // 1 that was searched.
        if (u->TrouverParIdent(1)) Ajouter(tag, StockageNumeroRecordCourant(u->Table()));
    }
    void AjouterTout(const char* tag) {
        TUniteTable* u = UniteParTag(tag);
        if (!u || !u->Table()) return;
        u->Parcourir(1, [&] {
            Ajouter(tag, StockageNumeroRecordCourant(u->Table()));
            return false;
        });
    }

private:
    std::map<std::string, std::set<uint32_t>> numeros_;
};

// Follows the links from one teacher's services to the records that go with them. Its members copy
// the tables at construction, so later changes to them are not seen; only the final translation
// into idents reads the tables again.
class CalculPerimetre {
public:
    // Adding 364 days makes a year of 365 with both ends included: a start on day 1000 ends on day
    // 1364.
    explicit CalculPerimetre(uint32_t professeur)
        : professeur_(professeur), debut_(PremiereDateAnneeRelations()), fin_(debut_ + 364) {}

    void Calculer(PerimetreFichierProfesseur& p) {
        for (const char* tag : {".PRO", ".CLA", ".GRO", ".MAT", ".NIV"}) c_.AjouterIdentUn(tag);
        c_.AjouterTout(".CIV");
        if (const Professeur* prof = professeurs_.Lire(professeur_)) {
            c_.Ajouter(".AUP", prof->Autorisation);
            c_.Ajouter(".IFP", prof->InfosProfesseur);
        }
        c_.Ajouter(".PRO", professeur_);

        // The starting points are the teacher's own services and those of the classes they head. A
        // service may appear twice here without harm, since PrendreFamille takes each one once.
        std::vector<uint32_t> departs;
        ProfesseurParcourirServices(
            professeur_,
            [](void* d) {
                // The lambda captures nothing, so the vector arrives through the untyped argument.
                // The service's number is read from the cursor of the service table.
                static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteServices().Table()));
                return false;
            },
            &departs);
        classes_.Pour([&](uint32_t numero, const Classe& cl) {
            if (!EstPrincipal(cl)) return;
            services_.Pour([&](uint32_t n, const Service& s) {
                if (s.Classe == numero) departs.push_back(n);
            });
        });
        for (uint32_t n : departs) PrendreFamille(n);

        // The order counts from here on. These steps keep a record when the records it refers to
        // are already gathered, so the services, classes and pupils must be complete first.
        // ApresServices may still add levels, which the orientations and the links then test, and
        // the translation into idents comes last.
        ApresServices();
        AppreciationsGeneriques();
        OrientationsDesNiveaux();
        LiensDesInclus();
        c_.Rendre(p);
    }

private:
    // A class has two head-teacher fields and either is enough. The test on zero keeps an absent
    // teacher from matching classes whose field is empty.
    bool EstPrincipal(const Classe& cl) const {
        return professeur_ != 0 && (cl.ProfPrincipal == professeur_ || cl.ProfPrincipal2 == professeur_);
    }
    // True when the two periods overlap by at least one day, ends included. For a year from 1000
    // to 1364, a link from 990 to 1000 counts and one from 1365 to 1400 doesn't.
    bool DansLAnnee(double debut, double fin) const { return debut <= fin_ && fin >= debut_; }
    // Services name each other by ident while the gathering works with record numbers; this
    // translates, and gives 0 for an unknown ident.
    uint32_t ServiceParIdent(uint32_t ident) const {
        const auto it = servicesParIdent_.find(ident);
        return it == servicesParIdent_.end() ? 0 : it->second;
    }

    // The family of a service: its top ancestor, then that ancestor's sub-services and attached
    // services, recursively, each taken once.
    void PrendreFamille(uint32_t numero) {
        const Service* s = services_.Lire(numero);
        // A service that is its own parent is the top. The climb also stops at an unknown parent,
        // and after 64 steps in case the parents form a loop. If 12 has parent 9 and 9 is its own
        // parent, the family starts from 9.
        for (int garde = 0; s && s->Pere != s->Ident && garde < 64; ++garde) {
            const uint32_t pere = ServiceParIdent(s->Pere);
            if (pere == 0) break;
            numero = pere;
            s = services_.Lire(numero);
        }
        std::vector<uint32_t> pile{numero};
        while (!pile.empty()) {
            const uint32_t n = pile.back();
            pile.pop_back();
            const Service* courant = services_.Lire(n);
            // A service already gathered is dropped here with its descendants, which ends loops
            // among attachments and makes a second start in the same family do nothing.
            if (!courant || !c_.Ajouter(".SER", n)) continue;
            PrendreService(n, *courant);
            services_.Pour([&](uint32_t autre, const Service& o) {
                if (autre == n) return;
                // Both fields hold idents, so they are compared with the current service's ident
                // and not its number. A child marked Principal is not taken through its parent,
                // only through an attachment or a start of its own.
                if ((o.Pere == courant->Ident && !o.Principal) || o.Rattachement == courant->Ident) pile.push_back(autre);
            });
        }
    }

    // Gathers what the service refers to and what refers to it. It runs once per service, because
    // PrendreFamille calls it only after a first insertion.
    void PrendreService(uint32_t numero, const Service& s) {
        c_.Ajouter(".PRO", s.Professeur);
        // Filled for each service, even when the class was already gathered, because the group's
        // pupils are filtered by it further down.
        std::set<uint32_t> elevesDeLaClasse;
        if (const Classe* cl = classes_.Lire(s.Classe)) {
            // False when the class is already gathered; its pupil and period links are then not
            // added again.
            const bool nouvelle = c_.Ajouter(".CLA", s.Classe);
            c_.Ajouter(".PRO", cl->ProfPrincipal);
            c_.Ajouter(".PRO", cl->ProfPrincipal2);
            c_.Ajouter(".NIV", cl->Niveau);
            c_.Ajouter(".MRQ", cl->MaquetteReleve);
            c_.Ajouter(".EXA", cl->ExamenScolaire);
            relationsClasse_.Pour([&](uint32_t n, const RelationClasseEleve& r) {
                if (r.Classe != s.Classe || !DansLAnnee(r.DateDebut, r.DateFin)) return;
                elevesDeLaClasse.insert(r.Eleve);
                if (nouvelle) {
                    c_.Ajouter(".RCE", n);
                    PrendreEleve(r.Eleve);
                }
            });
            if (nouvelle)
                periodesClasse_.Pour([&](uint32_t n, const RelationPeriodeClasse& r) {
                    if (r.Classe != s.Classe) return;
                    c_.Ajouter(".RPC", n);
                    c_.Ajouter(".BUL", r.Bulletin);
                });
        }
        if (s.Groupe) {
            c_.Ajouter(".GRO", s.Groupe);
            // A group's pupils are taken only if they also belong to the service's class. With
            // pupils 10 and 11 in the group and only 10 in the class, just the link of 10 goes
            // out. A service without a class brings the group's record but no membership.
            if (s.Classe)
                relationsGroupe_.Pour([&](uint32_t n, const RelationGroupeEleve& r) {
                    if (r.Groupe != s.Groupe || !DansLAnnee(r.DateDebut, r.DateFin) || !elevesDeLaClasse.count(r.Eleve))
                        return;
                    c_.Ajouter(".RGE", n);
                    PrendreEleve(r.Eleve);
                });
        }
        // The same field holds a subject for a principal service and a sub-subject for the others,
        // so it is looked up in a different table. A sub-subject brings its own subject along.
        if (s.Principal) {
            c_.Ajouter(".MAT", s.Matiere);
        } else if (const SousMatiere* sm = sousMatieres_.Lire(s.Matiere)) {
            c_.Ajouter(".SSM", s.Matiere);
            c_.Ajouter(".MAT", sm->Matiere);
        }
        c_.Ajouter(".SRM", s.Regroupement);
        c_.Ajouter(".RMM", s.RelationMatiereMef);
        devoirs_.Pour([&](uint32_t n, const Devoir& d) {
            if (d.Service == numero) c_.Ajouter(".DEV", n);
        });
        // A piece of homework can reach a service by its own field or through a link; the set
        // keeps it once if both lead to it.
        liensDevoirs_.Pour([&](uint32_t n, const RelationDevoirService& r) {
            if (r.Service != numero) return;
            c_.Ajouter(".RDS", n);
            c_.Ajouter(".DEV", r.Devoir);
        });
        periodesService_.Pour([&](uint32_t n, const RelationPeriodeService& r) {
            if (r.Service == numero) c_.Ajouter(".RPS", n);
        });
    }

    void PrendreEleve(uint32_t eleve) {
        const Eleve* e = eleves_.Lire(eleve);
        // The pupil is read before being gathered, so an unknown number adds nothing. A pupil met
        // again through another class or group stops here.
        if (!e || !c_.Ajouter(".ELE", eleve)) return;
        c_.Ajouter(".ETA", e->DernierEtablissement);
        c_.Ajouter(".EXA", e->ExamenScolaire);
        options_.Pour([&](uint32_t n, const RelationMatiereEleve& r) {
            if (r.Eleve != eleve) return;
            c_.Ajouter(".RME", n);
            c_.Ajouter(".MAT", r.Matiere);
        });
        jeuxEleves_.Pour([&](uint32_t n, const RelationEleveJeu& r) {
            if (r.Eleve != eleve) return;
            c_.Ajouter(".REJ", n);
            c_.Ajouter(".JEU", r.Jeu);
        });
        voeux_.Pour([&](uint32_t n, const OrientationEleve& o) {
            if (o.Eleve != eleve) return;
            c_.Ajouter(".ORE", n);
            c_.Ajouter(".ORI", o.Orientation);
            c_.Ajouter(".CMT", o.Commentaire);
        });
        // These may include the comments already reached through the wishes above; the set merges
        // them.
        commentaires_.Pour([&](uint32_t n, const CommentaireOrientation& co) {
            if (co.Eleve == eleve) c_.Ajouter(".CMT", n);
        });
        // Absences, lateness, punishments and sanctions go out only for pupils of a class the
        // teacher heads; for the others the work ends here.
        if (!EstPrincipalDeLEleve(eleve)) return;
        absences_.Pour([&](uint32_t n, const Absence& a) {
            if (a.Eleve == eleve) c_.Ajouter(".ABE", n);
        });
        retards_.Pour([&](uint32_t n, const Retard& r) {
            if (r.Eleve == eleve) c_.Ajouter(".RET", n);
        });
        punitions_.Pour([&](uint32_t n, const Punition& r) {
            if (r.Eleve == eleve) c_.Ajouter(".PUN", n);
        });
        sanctions_.Pour([&](uint32_t n, const Sanction& r) {
            if (r.Eleve == eleve) c_.Ajouter(".SAN", n);
        });
    }

    // The walk can't be cut short, so once the answer is true the remaining links are simply
    // passed over. Only links that overlap the school year count.
    bool EstPrincipalDeLEleve(uint32_t eleve) const {
        bool oui = false;
        relationsClasse_.Pour([&](uint32_t, const RelationClasseEleve& r) {
            if (oui || r.Eleve != eleve || !DansLAnnee(r.DateDebut, r.DateFin)) return;
            const Classe* cl = classes_.Lire(r.Classe);
            oui = cl && EstPrincipal(*cl);
        });
        return oui;
    }

    // In a class during the school year, and not left.
    bool ElevePresent(uint32_t eleve) const {
        const Eleve* e = eleves_.Lire(eleve);
        // A positive leaving date is enough to count as having left; it is not compared with the
        // current day.
        if (!e || e->DateSortie > 0) return false;
        bool oui = false;
        relationsClasse_.Pour([&](uint32_t, const RelationClasseEleve& r) {
            if (r.Eleve == eleve && r.Classe != 0 && DansLAnnee(r.DateDebut, r.DateFin)) oui = true;
        });
        return oui;
    }

    // A last filter on appreciations already linked to the file. A class, if named, must be in the
    // file; a pupil, if named, must be present, and that alone then decides. Without a pupil, one
    // tied to a service passes only with Genre 9: service 12 with Genre 3 is refused, and service
    // 0 passes whatever its Genre.
    bool AppreciationPasse(const Appreciation& a) const {
        if (a.Classe != 0 && !c_.Contient(".CLA", a.Classe)) return false;
        if (a.Eleve != 0) return ElevePresent(a.Eleve);
        return a.Genre == 9 || a.Service == 0;
    }

    void ApresServices() {
        // A mark needs both its homework and its pupil in the file; results below need both the
        // service period and the pupil in the same way.
        notes_.Pour([&](uint32_t n, const NoteDEleve& note) {
            if (c_.Contient(".DEV", note.Devoir) && c_.Contient(".ELE", note.Eleve)) c_.Ajouter(".NOE", n);
        });
        resultats_.Pour([&](uint32_t n, const RelationEleveService& r) {
            if (c_.Contient(".RPS", r.RelationService) && c_.Contient(".ELE", r.Eleve)) c_.Ajouter(".RES", n);
        });
        // Takes the sub-subjects of each gathered subject, including those no gathered service
        // uses.
        sousMatieres_.Pour([&](uint32_t n, const SousMatiere& sm) {
            if (c_.Contient(".MAT", sm.Matiere)) c_.Ajouter(".SSM", n);
        });
        appreciations_.Pour([&](uint32_t n, const Appreciation& a) {
            const bool duService = a.Service != 0 && c_.Contient(".SER", a.Service);
            const bool deLaClasse = a.Service == 0 && a.Classe != 0 && c_.Contient(".CLA", a.Classe);
            // What this case adds to the two above is the appreciation of an included pupil that
            // names neither service nor class. If it names a class outside the file,
            // AppreciationPasse refuses it.
            const bool dUnEleve = a.Eleve != 0 && c_.Contient(".ELE", a.Eleve) &&
                                  (a.Service == 0 || c_.Contient(".SER", a.Service));
            if ((duService || deLaClasse || dUnEleve) && AppreciationPasse(a)) c_.Ajouter(".APS", n);
        });
        annuelles_.Pour([&](uint32_t n, const AppreciationAnnuelle& a) {
            if (!c_.Contient(".ELE", a.Eleve)) return;
            if (a.Service != 0 && !c_.Contient(".SER", a.Service)) return;
            c_.Ajouter(".APA", n);
            // This can add a level that no gathered class has, so the steps that test levels must
            // come after it.
            c_.Ajouter(".NIV", a.Niveau);
        });
        coefficients_.Pour([&](uint32_t n, const CoefficientGeneral& co) {
            if (co.Classe != 0 && c_.Contient(".CLA", co.Classe) && c_.Contient(".MAT", co.Matiere)) c_.Ajouter(".COE", n);
        });
        // Adds the sets of the classes the teacher heads. Sets tied to single pupils have already
        // come through PrendreEleve.
        jeux_.Pour([&](uint32_t n, const JeuCoefficient& j) {
            const Classe* cl = classes_.Lire(j.Classe);
            if (cl && c_.Contient(".CLA", j.Classe) && EstPrincipal(*cl)) c_.Ajouter(".JEU", n);
        });
    }

    void OrientationsDesNiveaux() {
        liensNiveaux_.Pour([&](uint32_t n, const RelationOrientationNiveau& r) {
            if (!c_.Contient(".NIV", r.Niveau)) return;
            c_.Ajouter(".RON", n);
            c_.Ajouter(".ORI", r.Orientation);
        });
    }

    // A link whose record at one end stays at school would come back with that end empty, and two
    // such links of one unique key could not both be read: only the links between records of the
    // file go out.
    void LiensDesInclus() {
        // The tables .MTM and .MEF go out whole, so these links are tested at one end only. The
        // last one, .RGC, joins two restricted tables and is tested at both.
        liensNiveauMeta_.Pour([&](uint32_t n, const RelationNiveauMetaMatiere& r) {
            if (c_.Contient(".NIV", r.Niveau)) c_.Ajouter(".RNM", n);
        });
        liensExamenMeta_.Pour([&](uint32_t n, const RelationExamenMetaMatiere& r) {
            if (c_.Contient(".EXA", r.Examen)) c_.Ajouter(".REM", n);
        });
        liensClasseMef_.Pour([&](uint32_t n, const RelationClasseMef& r) {
            if (c_.Contient(".CLA", r.Classe)) c_.Ajouter(".RCM", n);
        });
        liensMatiereMef_.Pour([&](uint32_t n, const RelationMatiereMef& r) {
            if (c_.Contient(".MAT", r.Matiere)) c_.Ajouter(".RMM", n);
        });
        liensGroupeClasse_.Pour([&](uint32_t n, const RelationInternet& r) {
            // RelationInternet is a plain pair; in this table A is compared with the groups and B
            // with the classes.
            if (c_.Contient(".GRO", r.A) && c_.Contient(".CLA", r.B)) c_.Ajouter(".RGC", n);
        });
    }

    void AppreciationsGeneriques() {
        generiques_.Pour([&](uint32_t n, const AppreciationGenerique& a) {
            // Keeps the entries without an owner and the teacher's own. The family comes along
            // with its owner, so that both can be found in the file.
            if (a.Proprietaire != 0 && a.Proprietaire != professeur_) return;
            c_.Ajouter(".AGN", n);
            if (const FamilleGenerique* f = familles_.Lire(a.Famille)) {
                c_.Ajouter(".FGN", a.Famille);
                c_.Ajouter(".PRO", f->Proprietaire);
            }
        });
    }

    uint32_t professeur_;
    // The constructor computes fin_ from debut_, so debut_ must stay declared first.
    double debut_, fin_;
    CollectePerimetre c_;
    PhotoPerimetre<Professeur> professeurs_{".PRO"};
    PhotoPerimetre<Service> services_{".SER"};
    PhotoPerimetre<Classe> classes_{".CLA"};
    PhotoPerimetre<Eleve> eleves_{".ELE"};
    PhotoPerimetre<RelationClasseEleve> relationsClasse_{".RCE"};
    PhotoPerimetre<RelationGroupeEleve> relationsGroupe_{".RGE"};
    PhotoPerimetre<RelationPeriodeClasse> periodesClasse_{".RPC"};
    PhotoPerimetre<RelationPeriodeService> periodesService_{".RPS"};
    PhotoPerimetre<RelationEleveService> resultats_{".RES"};
    PhotoPerimetre<SousMatiere> sousMatieres_{".SSM"};
    PhotoPerimetre<Devoir> devoirs_{".DEV"};
    PhotoPerimetre<RelationDevoirService> liensDevoirs_{".RDS"};
    PhotoPerimetre<NoteDEleve> notes_{".NOE"};
    PhotoPerimetre<Appreciation> appreciations_{".APS"};
    PhotoPerimetre<AppreciationAnnuelle> annuelles_{".APA"};
    PhotoPerimetre<AppreciationGenerique> generiques_{".AGN"};
    PhotoPerimetre<FamilleGenerique> familles_{".FGN"};
    PhotoPerimetre<RelationMatiereEleve> options_{".RME"};
    PhotoPerimetre<RelationEleveJeu> jeuxEleves_{".REJ"};
    PhotoPerimetre<JeuCoefficient> jeux_{".JEU"};
    PhotoPerimetre<CoefficientGeneral> coefficients_{".COE"};
    PhotoPerimetre<OrientationEleve> voeux_{".ORE"};
    PhotoPerimetre<CommentaireOrientation> commentaires_{".CMT"};
    PhotoPerimetre<RelationOrientationNiveau> liensNiveaux_{".RON"};
    PhotoPerimetre<RelationNiveauMetaMatiere> liensNiveauMeta_{".RNM"};
    PhotoPerimetre<RelationExamenMetaMatiere> liensExamenMeta_{".REM"};
    PhotoPerimetre<RelationClasseMef> liensClasseMef_{".RCM"};
    PhotoPerimetre<RelationMatiereMef> liensMatiereMef_{".RMM"};
    PhotoPerimetre<RelationInternet> liensGroupeClasse_{".RGC"};
    PhotoPerimetre<Absence> absences_{".ABE"};
    PhotoPerimetre<Retard> retards_{".RET"};
    PhotoPerimetre<Punition> punitions_{".PUN"};
    PhotoPerimetre<Sanction> sanctions_{".SAN"};
    // Must stay declared after services_, since members are initialised in declaration order and
    // this one reads it. If two services shared an ident, the later record would win.
    std::unordered_map<uint32_t, uint32_t> servicesParIdent_ = [this] {
        std::unordered_map<uint32_t, uint32_t> m;
        services_.Pour([&](uint32_t n, const Service& s) { m[s.Ident] = n; });
        return m;
    }();
};

} // namespace

// The teacher is the current record of the teachers' table, so the caller must place that cursor
// first. Former contents are cleared, which lets one object be filled again.
void CalculerPerimetreFichierProfesseur(PerimetreFichierProfesseur& perimetre) {
    perimetre.Ensembles.clear();
    perimetre.Retouches.clear();
    TUniteTable& profs = UniteProfesseurs();
    const uint32_t professeur = profs.Table() ? StockageNumeroRecordCourant(profs.Table()) : 0;
    CalculPerimetre calcul(professeur);
    calcul.Calculer(perimetre);
    // the head teachers and the teachers of a service's family are named in the file, but only the
    // file's teacher connects to it: nobody else's password leaves the school
    const uint32_t identFichier = professeur ? ProfesseurCourant().Ident : 0;
    // The ident was read after the calculation, so the walks and jumps above must leave the
    // teachers' cursor in place. It is captured by value, and later cursor moves don't matter. The
    // function changes the record in place and expects the memory of a Professeur.
    perimetre.Retouches[".PRO"] = [identFichier](void* memoire) {
        auto& p = *static_cast<Professeur*>(memoire);
        if (p.Ident != identFichier) p.MotDePasse.Affecter(std::string());
    };
}

} // namespace tvl

namespace tvl {

// Counts by simpler rules than the perimeter: only services that name the teacher count, without
// their families or the classes the teacher heads. For teacher 0 the counts come back as
// constructed.
ComptesDonneesProfesseur CompterDonneesProfesseur(uint32_t professeur) {
    ComptesDonneesProfesseur c;
    if (professeur == 0) return c;
    const double debut = PremiereDateAnneeRelations(), fin = debut + 364;
    std::set<uint32_t> services, classes, devoirs, eleves;
    // Each copy is a temporary released at the end of its statement, so only one table is held in
    // memory at a time.
    PhotoPerimetre<Service>(".SER").Pour([&](uint32_t n, const Service& s) {
        if (s.Professeur != professeur) return;
        services.insert(n);
        if (s.Classe) classes.insert(s.Classe);
    });
    PhotoPerimetre<Devoir>(".DEV").Pour([&](uint32_t n, const Devoir& d) {
        if (services.count(d.Service)) devoirs.insert(n);
    });
    // Homework linked to one of the services joins the same set: number 40 set in service 5 and
    // linked to service 6, both the teacher's, counts once.
    PhotoPerimetre<RelationDevoirService>(".RDS").Pour([&](uint32_t, const RelationDevoirService& r) {
        if (services.count(r.Service)) devoirs.insert(r.Devoir);
    });
    c.Devoirs = int32_t(devoirs.size());
    // Relies on the homework set being complete, so it comes after both walks that fill it.
    PhotoPerimetre<NoteDEleve>(".NOE").Pour([&](uint32_t, const NoteDEleve& n) { c.Notes += devoirs.count(n.Devoir) ? 1 : 0; });
    PhotoPerimetre<Appreciation>(".APS").Pour([&](uint32_t, const Appreciation& a) {
        c.Appreciations += a.Service != 0 && services.count(a.Service) ? 1 : 0;
    });
    PhotoPerimetre<RelationClasseEleve>(".RCE").Pour([&](uint32_t, const RelationClasseEleve& r) {
        if (classes.count(r.Classe) && r.DateDebut <= fin && r.DateFin >= debut) eleves.insert(r.Eleve);
    });
    // Counts records and not pupils: a pupil with three of them adds three.
    PhotoPerimetre<OrientationEleve>(".ORE").Pour([&](uint32_t, const OrientationEleve& o) { c.Orientations += eleves.count(o.Eleve) ? 1 : 0; });
    return c;
}

} // namespace tvl
