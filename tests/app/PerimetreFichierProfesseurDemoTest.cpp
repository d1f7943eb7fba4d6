// A teacher's marks file generated from the demo base, read back table by table into the spare base
// slot: the supervisor generates the files of a teacher without services, of a teacher with his
// services, and of that teacher made principal teacher of a class he teaches (its services reached
// twice); a pupil who left one of his classes before the school year stays out. Nothing of another
// teacher, no guardian, no staff member and no pupil outside his classes goes out. The other
// teachers the file names go without their passwords.
#include <gtest/gtest.h>

#include <QDir>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "basefile/AnalyseFichierProfesseur.h"
#include "basefile/FichierBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FluxFichierBase.h"
#include "controls/ImportsPourEcrans.h"
#include "foundation/LongSet.h"
#include "people/FichiersNotesProfesseurs.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/UniteTable.h"
#include "tables/EtatBase.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/TvlAbsence.h"

namespace tvl {
namespace {
namespace perimetre_fichier_professeur_demo {

using IdentsParTable = std::map<std::string, std::set<uint32_t>>;

IdentsParTable IdentsDeLaBaseCourante() {
    IdentsParTable idents;
    PourChaqueTable([&](TUniteTable& u) {
        std::set<uint32_t>& e = idents[u.Description().Tag];
        if (!u.Table()) return;
        u.Parcourir(1, [&] {
            uint32_t ident = 0;
            std::memcpy(&ident, u.Tampon() + 4, sizeof ident);
            e.insert(ident);
            return false;
        });
    });
    return idents;
}

// A record of the school's base by its ident, as a value.
template <class R>
std::optional<R> ParIdent(const char* tag, uint32_t ident) {
    TUniteTable* u = UniteParTag(tag);
    if (!u || !u->Table() || u->Description().TailleMemoire != sizeof(R)) return std::nullopt;
    TPositionSauvee position(u->Table());
    if (!u->TrouverParIdent(ident)) return std::nullopt;
    R r;
    std::memcpy(&r, u->Tampon(), sizeof r);
    return r;
}

uint32_t IdentDuNumero(const char* tag, uint32_t numero) {
    TUniteTable* u = UniteParTag(tag);
    if (!u || !u->Table() || numero == 0) return 0;
    TPositionSauvee position(u->Table());
    if (!StockageAllerAuRecord(u->Table(), numero)) return 0;
    uint32_t ident = 0;
    std::memcpy(&ident, u->Tampon() + 4, sizeof ident);
    return ident;
}

uint32_t IdentProfesseur(uint32_t numero) { return IdentDuNumero(".PRO", numero); }

// Each teacher's coded password in the school's base, by ident.
std::map<uint32_t, std::string> MotsDePasseDeLaBase() {
    std::map<uint32_t, std::string> m;
    TTableStockage* t = UniteProfesseurs().Table();
    TPositionSauvee position(t);
    for (bool ok = StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1))
        m[ProfesseurCourant().Ident] = ProfesseurCourant().MotDePasse.Texte();
    return m;
}

std::vector<uint32_t> ServicesDe(uint32_t professeur) {
    std::vector<uint32_t> v;
    ProfesseurParcourirServices(
        professeur,
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteServices().Table()));
            return false;
        },
        &v);
    return v;
}

class PerimetreFichierProfesseurDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<ImportsPourEcrans> imports_{ImportsEcrans};
    void TearDown() override {
        LectureFichierProfesseur = false;
        ReinitialiserProfesseurConnecte();
        FinaliserFichiersNotesProfesseurs();
        FenetreSurDemo::TearDown();
    }

    // The teacher's file generated as the exchanges menu does, in a folder of its own.
    std::string Generer(uint32_t professeur, const std::string& nom) {
        const QString sous = dossier.filePath(QString::fromStdString(nom));
        EXPECT_TRUE(QDir().mkpath(sous));
        ImportsEcrans.ChoisirDossier = [sous](const std::string&, const LongSet&, bool, bool&, std::string&) {
            return sous.toStdString();
        };
        LongSet e;
        LongSetInitialiser(e);
        LongSetAjouter(professeur, e);
        GenererFichiersProfesseurs(e, false);
        LongSetLiberer(e);
        const QStringList dvr = QDir(sous).entryList({"*.dvr"}, QDir::Files);
        EXPECT_EQ(dvr.size(), 1) << essai_coquille::MessagesVus(messages);
        return dvr.isEmpty() ? std::string() : win::FromQString(QDir(sous).filePath(dvr.front()));
    }

    // The file read back as the loader walks it: its header, then each table's records in the
    // file's order, each record's ident first; nothing left over at the end.
    // The 16 password bytes of each teacher's record of the last file read back, by ident.
    std::map<uint32_t, std::string> motsDePasseLus;
    // The records of the link tables, as the file holds them.
    std::map<std::string, std::vector<std::vector<uint8_t>>> liensLus;
    IdentsParTable Relire(const std::string& chemin) {
        IdentsParTable idents;
        motsDePasseLus.clear();
        liensLus.clear();
        const ValeursEntete entete = Entete;
        LectureFichierProfesseur = true;
        FluxFichierBase flux;
        EXPECT_TRUE(flux.Ouvrir(chemin, FluxFichierBase::Mode::Lecture));
        uint32_t bits = 0;
        EXPECT_TRUE(LireEnteteBase(flux, true, &bits));
        const std::vector<int32_t> comptes(NombresEnregistrements[NumeroBaseCourante],
                                           NombresEnregistrements[NumeroBaseCourante] + kNombreEmplacementsTables);
        PourChaqueTable([&](TUniteTable& u) { idents[u.Description().Tag]; });
        for (const EtapeLecture& e : OrdreLectureTables()) {
            const int32_t n = comptes[size_t(e.Emplacement)];
            if (e.Position == 0) {
                EXPECT_EQ(n, 0) << "a retired table in a new file, slot " << e.Emplacement;
                continue;
            }
            TUniteTable* u = UniteParPosition(e.Position);
            std::vector<uint8_t> disque(u->TailleSurDisque(1));
            for (int32_t i = 0; i < n; ++i) {
                if (!flux.Lire(disque.data(), uint32_t(disque.size()))) {
                    ADD_FAILURE() << "cut in " << u->Description().Tag;
                    break;
                }
                uint32_t ident = 0;
                std::memcpy(&ident, disque.data(), sizeof ident);
                EXPECT_TRUE(idents[u->Description().Tag].insert(ident).second) << "twice " << u->Description().Tag;
                if (std::set<std::string>{".RNM", ".REM", ".RCM", ".RMM", ".RGC"}.count(u->Description().Tag))
                    liensLus[u->Description().Tag].push_back(disque);
                if (u->Description().Tag == std::string(".PRO") && disque.size() >= 84)
                    motsDePasseLus[ident] = std::string(reinterpret_cast<const char*>(disque.data()) + 68, 16);
            }
        }
        EXPECT_EQ(flux.Restant(), 0);
        LectureFichierProfesseur = false;
        Entete = entete;
        CompterEnregistrementsTables();
        return idents;
    }
};

TEST_F(PerimetreFichierProfesseurDemo, SeulsLesEnregistrementsDuProfesseurSortent) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1200, 800));

    // a teacher of the demo who teaches in the fewest classes, the most services among those
    uint32_t enseignant = 0;
    std::set<uint32_t> sesClasses;
    size_t services = 0;
    TTableStockage* tp = UniteProfesseurs().Table();
    for (bool ok = StockageAllerAuPremier(tp, 1); ok; ok = StockageAllerAuSuivant(tp, 1)) {
        const uint32_t p = StockageNumeroRecordCourant(tp);
        const std::vector<uint32_t> siens = ServicesDe(p);
        std::set<uint32_t> classes;
        for (uint32_t s : siens)
            if (const auto r = LireEnregistrement<Service>(s); r && r->Classe) classes.insert(r->Classe);
        if (classes.empty()) continue;
        if (!enseignant || classes.size() < sesClasses.size() ||
            (classes.size() == sesClasses.size() && siens.size() > services))
            enseignant = p, sesClasses = classes, services = siens.size();
    }
    ASSERT_NE(enseignant, 0u);
    const uint32_t classePrincipale = *sesClasses.begin();
    // a class without his services, whose pupil was in his class only before the school year
    ASSERT_TRUE(CreerClasse("ZAUTRE"));
    const uint32_t autreClasse = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_FALSE(sesClasses.count(autreClasse));
    const double debut = PremiereDateAnneeRelations();
    ASSERT_TRUE(CreerEleve("Parti", "Jean", autreClasse, debut - 5000));
    const uint32_t parti = StockageNumeroRecordCourant(UniteEleves().Table());
    ASSERT_EQ(LireClasseEleveEntreDates(parti, debut, debut + 364), autreClasse);
    ASSERT_EQ(AffecterEleveALaClasse(parti, classePrincipale, debut - 60, debut - 1), ResultatPlacement::Fait);
    const uint32_t identParti = IdentDuNumero(".ELE", parti);

    // a teacher without services
    ASSERT_TRUE(CreerProfesseur("Sansservice", "Paul"));
    const uint32_t seul = StockageNumeroRecordCourant(UniteProfesseurs().Table());

    const IdentsParTable ecole = IdentsDeLaBaseCourante();
    ASSERT_FALSE(ecole.at(".REP").empty()) << "the demo base has guardians to keep in";
    struct Cas {
        const char* nom;
        uint32_t professeur;
        bool principal;
    } cas[] = {{"sans-service", seul, false}, {"enseignant", enseignant, false}, {"principal", enseignant, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.principal) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classePrincipale));
            ModifierProfsPrincipauxClasse(c.professeur, 0);
        }
        const std::string chemin = Generer(c.professeur, c.nom);
        ASSERT_FALSE(chemin.empty());
        const IdentsParTable fichier = Relire(chemin);
        ASSERT_FALSE(fichier.empty());
        const uint32_t moi = IdentProfesseur(c.professeur);

        // nothing of the families, the staff or the school's mail
        for (const char* tag : {".REP", ".TEL", ".AGE", ".IFA", ".ENV", ".SMS", ".CMO", ".DOS", ".INF", ".BAP"})
            EXPECT_TRUE(fichier.at(tag).empty()) << tag;
        // every record of the file is one of the school's
        for (const auto& [tag, e] : fichier)
            for (uint32_t i : e) EXPECT_TRUE(ecole.at(tag).count(i)) << tag << " " << i;
        // the teacher, the reserved teacher, and only teachers the file's services or classes name
        EXPECT_TRUE(fichier.at(".PRO").count(moi));
        std::set<uint32_t> nommes = {1, moi};
        for (uint32_t s : fichier.at(".SER"))
            if (const auto r = ParIdent<Service>(".SER", s)) nommes.insert(IdentProfesseur(r->Professeur));
        for (uint32_t cl : fichier.at(".CLA"))
            if (const auto r = ParIdent<Classe>(".CLA", cl)) {
                nommes.insert(IdentProfesseur(r->ProfPrincipal));
                nommes.insert(IdentProfesseur(r->ProfPrincipal2));
            }
        for (uint32_t p : fichier.at(".PRO")) EXPECT_TRUE(nommes.count(p)) << "teacher " << p;
        // only the file's teacher keeps his coded password; the others named go without theirs
        const std::map<uint32_t, std::string> motsDePasse = MotsDePasseDeLaBase();
        ASSERT_FALSE(motsDePasse.at(moi).empty());
        for (uint32_t p : fichier.at(".PRO")) {
            std::string attendu = p == moi ? motsDePasse.at(p) : std::string();
            attendu.resize(16, '\0');
            EXPECT_EQ(motsDePasseLus.at(p), attendu) << "teacher " << p << (p == moi ? " (the file's)" : "");
        }
        if (c.principal) {
            EXPECT_GT(fichier.at(".PRO").size(), 2u) << "the file names other teachers";
        }
        EXPECT_LT(fichier.at(".PRO").size(), ecole.at(".PRO").size());
        // every pupil in one of the file's classes during the year, and never the one who left
        const std::set<uint32_t>& classes = fichier.at(".CLA");
        for (uint32_t e : fichier.at(".ELE")) {
            const auto r = ParIdent<Eleve>(".ELE", e);
            ASSERT_TRUE(r);
            TUniteTable* u = UniteParTag(".ELE");
            TPositionSauvee position(u->Table());
            ASSERT_TRUE(u->TrouverParIdent(e));
            const uint32_t classe = LireClasseEleveEntreDates(StockageNumeroRecordCourant(u->Table()), debut, debut + 364);
            EXPECT_TRUE(classes.count(IdentDuNumero(".CLA", classe))) << "pupil " << e;
        }
        EXPECT_FALSE(fichier.at(".ELE").count(identParti));
        // the tests of the file's services, the marks of its tests and pupils
        for (uint32_t d : fichier.at(".DEV"))
            if (const auto r = ParIdent<Devoir>(".DEV", d)) {
                EXPECT_TRUE(fichier.at(".SER").count(IdentDuNumero(".SER", r->Service))) << "test " << d;
            }
        for (uint32_t n : fichier.at(".NOE")) {
            const auto r = ParIdent<NoteDEleve>(".NOE", n);
            ASSERT_TRUE(r);
            EXPECT_TRUE(fichier.at(".DEV").count(IdentDuNumero(".DEV", r->Devoir)));
            EXPECT_TRUE(fichier.at(".ELE").count(IdentDuNumero(".ELE", r->Eleve)));
        }

        // a link goes out only with the records it joins, so that no two of one key come back with
        // an end left empty; and every link of the file's levels and exams goes out
        struct Lien {
            const char* tag;
            const char* premier;
            const char* second;  // nullptr: a table that goes out whole
        } liens[] = {{".RNM", ".NIV", nullptr}, {".REM", ".EXA", nullptr}, {".RCM", ".CLA", nullptr},
                     {".RMM", ".MAT", nullptr}, {".RGC", ".GRO", ".CLA"}};
        for (const Lien& l : liens) {
            std::set<uint32_t> attendus;
            TUniteTable* u = UniteParTag(l.tag);
            ASSERT_TRUE(u && u->Table()) << l.tag;
            u->Parcourir(1, [&] {
                uint32_t ident = 0, a = 0, b = 0;
                std::memcpy(&ident, u->Tampon() + 4, 4);
                std::memcpy(&a, u->Tampon() + 8, 4);
                std::memcpy(&b, u->Tampon() + 12, 4);
                if (fichier.at(l.premier).count(IdentDuNumero(l.premier, a)) &&
                    (!l.second || fichier.at(l.second).count(IdentDuNumero(l.second, b))))
                    attendus.insert(ident);
                return false;
            });
            EXPECT_EQ(fichier.at(l.tag), attendus) << l.tag;
            for (const std::vector<uint8_t>& d : liensLus[l.tag]) {
                uint32_t a = 0, b = 0;
                std::memcpy(&a, d.data() + 4, 4);
                std::memcpy(&b, d.data() + 8, 4);
                EXPECT_TRUE(fichier.at(l.premier).count(a)) << l.tag << " " << a;
                if (l.second) {
                    EXPECT_TRUE(fichier.at(l.second).count(b)) << l.tag << " " << b;
                }
            }
        }
        EXPECT_LT(fichier.at(".REM").size(), ecole.at(".REM").size());

        if (c.professeur == seul) {
            EXPECT_EQ(fichier.at(".PRO"), (std::set<uint32_t>{1, moi}));
            EXPECT_TRUE(fichier.at(".SER").empty());
            EXPECT_TRUE(fichier.at(".ELE").empty());
            EXPECT_TRUE(fichier.at(".NOE").empty());
            EXPECT_TRUE(fichier.at(".CLA").size() <= 1);
            EXPECT_EQ(fichier.at(".CIV"), ecole.at(".CIV"));
        } else {
            // each of his services, his classes' pupils, their marks
            for (uint32_t s : ServicesDe(c.professeur))
                EXPECT_TRUE(fichier.at(".SER").count(IdentDuNumero(".SER", s))) << "service " << s;
            EXPECT_FALSE(fichier.at(".ELE").empty());
            EXPECT_FALSE(fichier.at(".NOE").empty());
        }
        // school life only of the pupils of his own class, and only when he is its principal teacher
        for (uint32_t a : fichier.at(".ABE")) {
            EXPECT_TRUE(c.principal) << "absence " << a;
            const auto r = ParIdent<Absence>(".ABE", a);
            ASSERT_TRUE(r);
            EXPECT_EQ(LireClasseEleveEntreDates(r->Eleve, debut, debut + 364), classePrincipale) << "absence " << a;
        }
        if (c.principal) {
            // every service of his class, his own among them, once
            TTableStockage* ts = UniteServices().Table();
            for (bool ok = StockageAllerAuPremier(ts, 1); ok; ok = StockageAllerAuSuivant(ts, 1))
                if (ServiceCourant().Classe == classePrincipale) {
                    EXPECT_TRUE(fichier.at(".SER").count(ServiceCourant().Ident));
                }
        }
    }
}

// A file as the teacher brings it back: one of his tests marked changed, one marked deleted, one
// made at home (an ident the school's base has not given). Its analysis counts them, with his
// tests, their marks and his appraisals as the base held them when the file was written.
TEST_F(PerimetreFichierProfesseurDemo, LAnalyseCompteCeQueLeProfesseurAChange) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1200, 800));
    uint32_t professeur = 0;
    TTableStockage* tp = UniteProfesseurs().Table();
    for (bool ok = StockageAllerAuPremier(tp, 1); ok && !professeur; ok = StockageAllerAuSuivant(tp, 1))
        if (ProfesseurCourant().Ident > 1 && ProfesseurCompterDevoirs() >= 2) professeur = StockageNumeroRecordCourant(tp);
    ASSERT_NE(professeur, 0u);
    ASSERT_EQ(DevoirsCompterSupprimes(), 0u);

    // his tests once each, their marks, his appraisals and the tests he marked changed
    struct Comptes {
        std::vector<uint32_t> devoirs;
        uint32_t notes = 0, modifies = 0, appreciations = 0;
    };
    auto compter = [professeur] {
        Comptes c;
        StockageAllerAuRecord(UniteProfesseurs().Table(), professeur);
        ProfesseurParcourirDevoirs(
            [](void* d) {
                auto& c = *static_cast<Comptes*>(d);
                const uint32_t n = NumeroCourant(UniteTableDevoirs());
                if (std::find(c.devoirs.begin(), c.devoirs.end(), n) != c.devoirs.end()) return false;
                c.devoirs.push_back(n);
                if (const auto x = LireEnregistrement<Devoir>(n); x && x->ModificationClient) ++c.modifies;
                NotesDEleveParcourirDevoir(
                    [](void* q) {
                        ++*static_cast<uint32_t*>(q);
                        return false;
                    },
                    &c.notes);
                return false;
            },
            &c);
        c.appreciations = CompterAppreciationsProfesseur();
        return c;
    };
    const Comptes avant = compter();
    ASSERT_GE(avant.devoirs.size(), 2u);
    const uint32_t change = avant.devoirs[0], supprime = avant.devoirs[1];
    const std::optional<Devoir> modele = LireEnregistrement<Devoir>(change);
    ASSERT_TRUE(modele);

    uint32_t& compteur = CompteurIdent(UniteTableDevoirs().Description().EmplacementCompteur);
    const uint32_t generation = compteur;
    ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), change));
    ASSERT_TRUE(ModifierModificationClientDevoir(true));
    // the deleted mark is the teacher's program's own: nothing here sets it but the record itself
    ASSERT_TRUE(StockageAllerAuRecord(UniteTableDevoirs().Table(), supprime));
    Courant<Devoir>(UniteTableDevoirs()).Supprime = 1;
    ASSERT_TRUE(StockageModifierRecord(UniteTableDevoirs().Table()));
    // the new test linked as the changed one is
    std::vector<LienDevoirSaisi> liens;
    TUniteTable* rds = UniteParTag(".RDS");
    ASSERT_TRUE(rds && rds->Table());
    rds->Parcourir(1, [&] {
        const auto& l = *reinterpret_cast<const RelationDevoirService*>(rds->Tampon());
        if (l.Devoir == change) liens.push_back({l.Service, l.PeriodePrincipale, l.PeriodeSecondaire});
        return false;
    });
    ASSERT_FALSE(liens.empty());
    ASSERT_TRUE(CreerDevoir(modele->Service, modele->Coefficient, false, modele->Date, false, false, "ajout", modele->Bareme, false, liens));
    ASSERT_GT(compteur, generation);
    const uint32_t nouveau = NumeroCourant(UniteTableDevoirs());
    const Comptes apres = compter();
    const auto dans = [&](uint32_t n) { return std::find(apres.devoirs.begin(), apres.devoirs.end(), n) != apres.devoirs.end(); };
    EXPECT_TRUE(dans(nouveau));
    EXPECT_TRUE(dans(change));
    // a test marked deleted is no longer among his tests, only among the deleted ones
    EXPECT_FALSE(dans(supprime));
    const std::string chemin = Generer(professeur, "change");
    ASSERT_FALSE(chemin.empty());
    // the new test made by the teacher at home: the school's base has never given its ident
    ASSERT_TRUE(SupprimerDevoirParNumero(nouveau));
    compteur = generation;
    const std::vector<uint32_t> ecole = compter().devoirs;

    const uint32_t ident = IdentProfesseur(professeur);
    const TypeAffichageValidation v = AnalyserFichierProfesseur(chemin, ident);
    ASSERT_FALSE(v.Corrompu);
    EXPECT_EQ(v.Proprietaire, ProfesseurCourant().Nom.Texte() + " " + ProfesseurCourant().Prenom.Texte());
    EXPECT_EQ(v.Devoirs, apres.devoirs.size());
    EXPECT_EQ(v.NouveauxDevoirs, 1u);
    EXPECT_EQ(v.DevoirsModifies, apres.modifies);
    EXPECT_GE(v.DevoirsModifies, 1u);
    EXPECT_EQ(v.DevoirsSupprimes, 1u);
    EXPECT_EQ(v.Notes, apres.notes);
    EXPECT_EQ(v.Appreciations, apres.appreciations);
    // every appraisal of the file without a service falls in one of the six kinds kept
    uint32_t sansService = 0;
    for (uint32_t a : Relire(chemin).at(".APS"))
        if (const auto r = ParIdent<Appreciation>(".APS", a); r && r->Service == 0) ++sansService;
    uint32_t parGenre = 0;
    for (uint32_t n : v.AppreciationsParGenre) parGenre += n;
    EXPECT_EQ(parGenre, sansService);
    EXPECT_GT(sansService, 0u) << "the demo's teacher's file carries class and pupil appraisals";
    // the open base is the one it was
    EXPECT_EQ(NumeroBaseCourante, 0);
    EXPECT_EQ(compter().devoirs, ecole);
    EXPECT_EQ(compteur, generation);
}

} // namespace perimetre_fichier_professeur_demo
} // namespace
} // namespace tvl
