/*
 * Writes one school year's averages from a source base into the multi-year history of the user's
 * base; the two may be the same base. HistoriqueImporterBase makes the source current, clears that
 * year in the target, then takes the classes in turn: a walk over the class's services fills the
 * class averages, and a walk over a pupil's services builds his rows. When the bases differ,
 * TraduireReferences swaps a row's record numbers through the shared CorrespondancesArchivage. The
 * current base is global state, so helpers read the source first and switch only within a
 * TBaseArchivage scope.
 */
#include "tables/notes/ArchivageHistorique.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tables/NumerosTables.h"
#include "tables/Referentiels.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/temps/CalendrierAnnee.h"

namespace tvl {

namespace {

// The base given current for the life of the object.
class TBaseArchivage {
public:
    // The previous number is saved, so scopes nest: with source 2 current, a scope on base 1 gives
    // 2 back at its closing brace, or on an early return.
    explicit TBaseArchivage(int base) : precedente_(NumeroBaseCourante) { NumeroBaseCourante = base; }
    ~TBaseArchivage() { NumeroBaseCourante = precedente_; }
    TBaseArchivage(const TBaseArchivage&) = delete;
    TBaseArchivage& operator=(const TBaseArchivage&) = delete;

private:
    int precedente_;
};

// The source's records found or made in the user's base, each source record once.
struct CorrespondancesArchivage {
    int Source = 0, Utilisateur = 0;
    // Keys are record numbers of the source, values those of the user's base. A value of 0
    // remembers a record that could be neither found nor made, so later rows don't try again.
    std::map<uint32_t, uint32_t> Eleves, MetaMatieres, Matieres, Professeurs, Etablissements, Niveaux, Classes;
};

// The road-safety and IT levels the found pupil lacks, taken from the source's (the pupil current).
void CompleterCertificationsEleve(const Eleve& source) {
    if (EleveCourant().NiveauASSR == 0 && source.NiveauASSR != 0) ModifierChampEleve(ChampEleve::CertificationSecurite, source.NiveauASSR);
    if (EleveCourant().NiveauB2I == 0 && source.NiveauB2I != 0) ModifierChampEleve(ChampEleve::TitulaireB2I, source.NiveauB2I);
}

// Call with the source base current: the record is read there before the scope switches. Matching
// tries the national number, then name, first given name and birth date, then the same with all
// the given names; a pupil is created only when all of these fail.
uint32_t EleveDansUtilisateur(CorrespondancesArchivage& c, uint32_t source) {
    if (source == 0) return 0;
    if (auto i = c.Eleves.find(source); i != c.Eleves.end()) return i->second;
    const auto e = LireEnregistrement<Eleve>(source);
    uint32_t trouve = 0;
    if (e) {
        TBaseArchivage base(c.Utilisateur);
        const std::string national = e->NumeroNational.Texte();
        const std::string prenoms = e->Prenom.Texte();
        // For given names "Anne Lise", find gives 4 and the first lookup by name uses "Anne", the
        // second the whole text. With a single given name find gives npos, substr returns it
        // whole, and the second lookup is skipped as identical.
        const std::string premierPrenom = prenoms.substr(0, prenoms.find(' '));
        if (!national.empty() && ElevesTrouverParNumeroNational(national)) {
            trouve = NumeroCourant(UniteEleves());
            CompleterCertificationsEleve(*e);
        } else if (ElevesTrouverParNomPrenomDate(e->Nom.Texte(), premierPrenom, e->DateNaissance) ||
                   (premierPrenom != prenoms && ElevesTrouverParNomPrenomDate(e->Nom.Texte(), prenoms, e->DateNaissance))) {
            trouve = NumeroCourant(UniteEleves());
        }
        if (trouve == 0) {
            Eleve image;
            // Only identity fields are copied over the defaults: a record number held by the
            // source pupil, such as his establishment, would point at some other record in the
            // user's base.
            ElevesInitialiserEnregistrement(image);
            image.Nom = e->Nom;
            image.Prenom = e->Prenom;
            image.Prenom2 = e->Prenom2;
            image.Prenom3 = e->Prenom3;
            image.DateNaissance = e->DateNaissance;
            image.NumeroNational = e->NumeroNational;
            // kept for the history only: out of the current lists and of the extraction
            image.Historique = 1;
            image.Extrait = 0;
            image.ExportTerminale = 0;
            if (UniteEleves().Creer(&image, CM_CREER_ELEVE)) trouve = NumeroCourant(UniteEleves());
        }
    }
    return c.Eleves[source] = trouve;
}

uint32_t MetaMatiereDansUtilisateur(CorrespondancesArchivage& c, uint32_t source) {
    if (source == 0) return 0;
    if (auto i = c.MetaMatieres.find(source); i != c.MetaMatieres.end()) return i->second;
    const auto m = LireEnregistrement<MetaMatiere>(source);
    uint32_t trouve = 0;
    if (m) {
        TBaseArchivage base(c.Utilisateur);
        // The name alone decides the match; the label and the modifiable flag serve only for a
        // creation.
        if (MetaMatieresTrouverParNom(m->Nom.Texte()) || MetaMatieresCreer(m->Nom.Texte(), m->Libelle.Texte(), m->Modifiable))
            trouve = NumeroCourant(UniteMetaMatieres());
    }
    return c.MetaMatieres[source] = trouve;
}

// The subject's own reference subject, once found or made, replaces the row's.
uint32_t MatiereDansUtilisateur(CorrespondancesArchivage& c, uint32_t source, uint32_t& metaMatiere) {
    // On entry metaMatiere must already be a number of the user's base, since a subject created
    // here receives it.
    if (source == 0) return 0;
    uint32_t trouve = 0;
    if (auto i = c.Matieres.find(source); i != c.Matieres.end()) {
        trouve = i->second;
    } else if (const auto m = LireEnregistrement<Matiere>(source)) {
        TBaseArchivage base(c.Utilisateur);
        const uint32_t ident = MatieresTrouverIdentParLibelleEtCode(m->Code.Texte(), m->Libelle.Texte());
        if (ident != 0 && UniteMatieres().TrouverParIdent(ident)) trouve = NumeroCourant(UniteMatieres());
        else if (CreerMatiere(m->Libelle.Texte(), m->Code.Texte(), metaMatiere, 0, false)) trouve = NumeroCourant(UniteMatieres());
        c.Matieres[source] = trouve;
    }
    // Done for remembered subjects too, because each row brings its own metaMatiere. If the row
    // holds 7 and the subject's own is 9, the row leaves with 9; if the subject has none, 7 stays.
    if (trouve != 0) {
        TBaseArchivage base(c.Utilisateur);
        if (const auto m = LireEnregistrement<Matiere>(trouve); m && m->MetaMatiere != 0) metaMatiere = m->MetaMatiere;
    }
    return trouve;
}

uint32_t ProfesseurDansUtilisateur(CorrespondancesArchivage& c, uint32_t source) {
    if (source == 0) return 0;
    if (auto i = c.Professeurs.find(source); i != c.Professeurs.end()) return i->second;
    const auto p = LireEnregistrement<Professeur>(source);
    uint32_t trouve = 0;
    if (p) {
        TBaseArchivage base(c.Utilisateur);
        // A teacher found keeps his status; only one created here is marked historical.
        if (ProfesseursTrouverParNomPrenom(p->Nom.Texte(), p->Prenom.Texte())) {
            trouve = NumeroCourant(UniteProfesseurs());
        } else if (CreerProfesseur(p->Nom.Texte(), p->Prenom.Texte())) {
            trouve = NumeroCourant(UniteProfesseurs());
            ModifierAttributHistoriqueProfesseur(true);
        }
    }
    return c.Professeurs[source] = trouve;
}

uint32_t EtablissementDansUtilisateur(CorrespondancesArchivage& c, uint32_t source) {
    if (source == 0) return 0;
    if (auto i = c.Etablissements.find(source); i != c.Etablissements.end()) return i->second;
    const auto e = LireEnregistrement<Etablissement>(source);
    uint32_t trouve = 0;
    if (e) {
        TBaseArchivage base(c.Utilisateur);
        // A match needs Sigle, Nom and Lieu all equal. Code isn't compared, though a creation
        // receives it.
        ParcourirNumeros(UniteEtablissements().Table(), [&] {
            const Etablissement& x = EtablissementCourant();
            if (x.Sigle.Texte() == e->Sigle.Texte() && x.Nom.Texte() == e->Nom.Texte() && x.Lieu.Texte() == e->Lieu.Texte())
                trouve = NumeroCourant(UniteEtablissements());
            return trouve != 0;
        });
        if (trouve == 0 && CreerEtablissement(e->Code.Texte(), e->Sigle.Texte(), e->Nom.Texte(), e->Lieu.Texte()))
            trouve = NumeroCourant(UniteEtablissements());
    }
    return c.Etablissements[source] = trouve;
}

uint32_t NiveauDansUtilisateur(CorrespondancesArchivage& c, uint32_t source) {
    if (source == 0) return 0;
    if (auto i = c.Niveaux.find(source); i != c.Niveaux.end()) return i->second;
    const auto n = LireEnregistrement<Niveau>(source);
    uint32_t trouve = 0;
    if (n) {
        TBaseArchivage base(c.Utilisateur);
        trouve = NiveauParLibelle(n->Nom.Texte());
        if (trouve == 0 && NiveauxCreer(n->Nom.Texte(), n->Modifiable != 0)) trouve = NumeroCourant(UniteNiveaux());
    }
    return c.Niveaux[source] = trouve;
}

uint32_t ClasseDansUtilisateur(CorrespondancesArchivage& c, uint32_t source, uint32_t niveau) {
    if (source == 0) return 0;
    if (auto i = c.Classes.find(source); i != c.Classes.end()) return i->second;
    const auto k = LireEnregistrement<Classe>(source);
    uint32_t trouve = 0;
    if (k) {
        TBaseArchivage base(c.Utilisateur);
        const std::string nom = k->Nom.Texte();
        ParcourirNumeros(UniteClasses().Table(), [&] {
            if (ClasseCourante().Nom.Texte() == nom) trouve = NumeroCourant(UniteClasses());
            return trouve != 0;
        });
        if (trouve != 0) {
            // The walk only noted the number, so the class is made current again for the test and
            // change of level below, which act on the current class.
            StockageAllerAuRecord(UniteClasses().Table(), trouve);
        } else if (CreerClasse(nom)) {
            trouve = NumeroCourant(UniteClasses());
            ModifierHistoriqueClasse(true);
        }
        if (trouve != 0 && ClasseCourante().Niveau == 0 && niveau != 0) ModifierNiveauClasse(niveau);
    }
    return c.Classes[source] = trouve;
}

// The row's references, of the source base, turned into the user's base's records.
void TraduireReferences(CorrespondancesArchivage& c, LigneHistorique& l) {
    // The order matters. The reference subject goes before the subject, which may need it for a
    // creation and may then replace it; the level goes before the class, which may take it.
    // Translating the class first would hand it a level number of the source base.
    l.Eleve = EleveDansUtilisateur(c, l.Eleve);
    l.MetaMatiere = MetaMatiereDansUtilisateur(c, l.MetaMatiere);
    l.Matiere = MatiereDansUtilisateur(c, l.Matiere, l.MetaMatiere);
    l.Professeur = ProfesseurDansUtilisateur(c, l.Professeur);
    l.Etablissement = EtablissementDansUtilisateur(c, l.Etablissement);
    l.Niveau = NiveauDansUtilisateur(c, l.Niveau);
    l.Classe = ClasseDansUtilisateur(c, l.Classe, l.Niveau);
}

uint32_t MetaMatiereDeMatiere(uint32_t matiere) {
    const auto m = LireEnregistrement<Matiere>(matiere);
    return m ? m->MetaMatiere : 0;
}

// Filled by one walk over the class's services, then read for each of its pupils, so the class
// averages are computed once and not once per pupil.
struct PasseClasse {
    ContexteCalcul Contexte;
    uint32_t Classe = 0;
    std::map<uint32_t, TNote> MoyennesClasse; // by service
};

// Walk callback; returning false lets the walk go on. A service that isn't main, or that leads to
// no reference subject, leaves no entry in the map.
bool RetenirMoyenneClasse(void* p) {
    auto& passe = *static_cast<PasseClasse*>(p);
    const Service& s = ServiceCourant();
    if (!s.Principal || s.Matiere == 0) return false;
    const uint32_t meta = MetaMatiereDeMatiere(s.Matiere);
    if (meta == 0) return false;
    const uint32_t service = NumeroCourant(UniteServices());
    TNote brute = kNoteSansValeurEncore, troisieme = kNoteSansValeurEncore, ponderee = kNoteSansValeurEncore;
    // The outputs come in the order brute, troisieme, ponderee, whereas the pupil calculation in
    // ArchiverServiceEleve has ponderee second. Both passes keep ponderee, so the arguments can't
    // be lined up by position.
    SurEnregistrement(UniteClasses(), passe.Classe, [&] {
        CalculerMoyennesClasseMatiereAnnee(passe.Contexte, meta, 0, brute, troisieme, ponderee);
    });
    passe.MoyennesClasse[service] = ponderee;
    return false;
}

// The pointers borrow objects that HistoriqueImporterBase keeps alive during the walk. The numbers
// are those of the source base; AutreBase tells whether the row must be translated.
struct PasseEleve {
    PasseClasse* Classe = nullptr;
    CorrespondancesArchivage* Correspondances = nullptr;
    uint32_t Annee = 0, Eleve = 0, Etablissement = 0, Niveau = 0;
    bool AutreBase = false;
};

bool ArchiverServiceEleve(void* p) {
    auto& e = *static_cast<PasseEleve*>(p);
    const Service s = ServiceCourant();
    // The walk covers the pupil's services over the whole year, so those of a class he left, or
    // without a class, are dropped here.
    if (!s.Principal || s.Classe == 0 || s.Classe != e.Classe->Classe) return false;
    const uint32_t service = NumeroCourant(UniteServices());
    LigneHistorique l;
    l.Annee = e.Annee;
    l.Eleve = e.Eleve;
    l.Matiere = s.Matiere;
    l.MetaMatiere = MetaMatiereDeMatiere(s.Matiere);
    l.Professeur = s.Professeur;
    l.Etablissement = e.Etablissement;
    l.Classe = s.Classe;
    l.Niveau = e.Niveau;
    TNote brute = kNoteSansValeurEncore, ponderee = kNoteSansValeurEncore, troisieme = kNoteSansValeurEncore;
    SurEnregistrement(UniteEleves(), e.Eleve, [&] {
        CalculerMoyennesEleveServiceAnnee(e.Classe->Contexte, service, 0, s.Classe, nullptr, brute, ponderee, troisieme);
    });
    l.MoyenneEleve = ponderee;
    const auto m = e.Classe->MoyennesClasse.find(service);
    // A service without a reference subject has no entry; its row is still written, with
    // kNoteSansValeur as the class average.
    l.MoyenneClasse = m != e.Classe->MoyennesClasse.end() ? m->second : kNoteSansValeur;
    // Translation comes last, since the calculations above need the source's numbers.
    if (e.AutreBase) TraduireReferences(*e.Correspondances, l);
    HistoriqueAjouterLigne(l, e.Correspondances->Utilisateur);
    return false;
}

bool SupprimerHistoriqueCourant(void*) {
    HistoriqueSupprimer();
    return false;
}

// The source pupil's 4EME appraisals replace those of the matched pupil, now in 3EME, when the
// source year is his 4EME year (the year before, or two years before for a repeating pupil).
void ReporterAppreciationsQuatrieme(CorrespondancesArchivage& c, uint32_t eleveSource, double premierSource) {
    // A pupil who got no row isn't in the map yet, so this call may itself create him in the
    // user's base.
    const uint32_t eleve = EleveDansUtilisateur(c, eleveSource);
    const uint32_t quatriemeSource = NiveauQuatrieme();
    if (eleve == 0 || quatriemeSource == 0) return;
    bool concerne = false;
    uint32_t quatrieme = 0;
    {
        TBaseArchivage base(c.Utilisateur);
        const double premier = LireCalendrier().PremierJour;
        // The pupil's class is judged over the user's base's own year, not the source's. The 4EME
        // level is likewise looked up once in each base, as its record number may differ.
        const uint32_t classe = LireClasseEleveEntreDates(eleve, premier, premier + 364);
        const auto k = LireEnregistrement<Classe>(classe);
        const auto e = LireEnregistrement<Eleve>(eleve);
        quatrieme = NiveauQuatrieme();
        concerne = k && quatrieme != 0 && k->Niveau != 0 && k->Niveau == NiveauDeQuatriemeOuTroisieme(1) &&
                   (EstAnneePrecedente(premierSource) || (e && e->AnneeCourante.Redoublant && EstAvantAnneePrecedente(premierSource)));
        // Leaving before the deletion lets a pupil who isn't concerned keep his appraisals.
        if (!concerne) return;
        SurEnregistrement(UniteEleves(), eleve, [&] {
            AppreciationsAnnuellesParcourirEleve(
                [](void*) {
                    AppreciationAnnuelleSupprimer();
                    return false;
                },
                nullptr, quatrieme);
        });
    }
    DonneesReportAppreciationAnnuelle report;
    report.Base = c.Utilisateur;
    // Pupil and level are already resolved, so these two callbacks ignore the number they receive;
    // reference subjects vary from one appraisal to the next and go through the map.
    report.Eleve = [eleve](uint32_t) { return eleve; };
    report.Niveau = [quatrieme](uint32_t) { return quatrieme; };
    report.MetaMatiere = [&c](uint32_t meta) { return MetaMatiereDansUtilisateur(c, meta); };
    // This walk runs in the source base, on the source's numbers for the pupil and the level;
    // report.Base names the destination.
    SurEnregistrement(UniteEleves(), eleveSource,
                      [&] { AppreciationsAnnuellesParcourirEleve(AppreciationAnnuelleReporter, &report, quatriemeSource); });
}

// The source's history of the years before its own, merged again into the user's base.
void CopierAnneesAnterieures(CorrespondancesArchivage& c, uint32_t annee) {
    // Read while the source is current. If the year archived is N and the source holds N-2, N-1
    // and N, only N-2 and N-1 remain after the erase.
    std::vector<int32_t> annees = HistoriquesAnnees();
    // the year just archived is the source's own, not one of its older years
    annees.erase(std::remove_if(annees.begin(), annees.end(), [annee](int32_t a) { return uint32_t(a) >= annee; }), annees.end());
    std::vector<EnregistrementHistorique> anterieurs;
    ParcourirNumeros(UniteHistoriques().Table(), [&] {
        if (HistoriqueCourant().Annee < annee) anterieurs.push_back(HistoriqueCourant());
        return false;
    });
    {
        TBaseArchivage base(c.Utilisateur);
        // Only the years held by the source are cleared; any other year in the user's history
        // stays.
        for (int32_t a : annees) HistoriquesParcourirAnnee(SupprimerHistoriqueCourant, nullptr, a, true);
    }
    for (const EnregistrementHistorique& h : anterieurs) {
        LigneHistorique l;
        l.Annee = h.Annee;
        l.Eleve = h.Eleve;
        l.Matiere = h.Matiere;
        l.MetaMatiere = h.MetaMatiere;
        l.Professeur = h.Professeur;
        l.Etablissement = h.Etablissement;
        l.Classe = h.Classe;
        l.Niveau = h.Niveau;
        // Averages are carried over as stored, not computed again.
        l.MoyenneEleve = h.MoyenneEleve;
        l.MoyenneClasse = h.MoyenneClasse;
        TraduireReferences(c, l);
        HistoriqueAjouterLigne(l, c.Utilisateur);
    }
}

} // namespace

uint32_t HistoriqueNombreClassesSource(int source) {
    TBaseArchivage base(source);
    return UniteClasses().Compter();
}

void HistoriqueImporterBase(int source, int utilisateur, const std::function<void()>& avancer) {
    TBaseArchivage base(source);
    const bool autreBase = source != utilisateur;
    const double premier = LireCalendrier().PremierJour, dernier = premier + 364;
    const uint32_t annee = uint32_t(AnneeDeDate(premier));
    {
        TBaseArchivage cible(utilisateur);
        // Clearing the year first lets the same import run again without doubling its rows. The
        // inner scope then gives the source base back.
        HistoriquesParcourirAnnee(SupprimerHistoriqueCourant, nullptr, annee, true);
    }
    // One set of maps serves the whole run: a teacher met in several classes is looked up once
    // and, if missing, created once.
    CorrespondancesArchivage correspondances;
    correspondances.Source = source;
    correspondances.Utilisateur = utilisateur;
    std::vector<uint32_t> classes;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        classes.push_back(NumeroCourant(UniteClasses()));
        return false;
    });
    // the class's own period scheme: the chooser's is not asked
    GardeMoyennesEleves gardeMoyennes;
    for (uint32_t classe : classes) {
        PasseClasse passe;
        passe.Contexte.Mode = 1;
        passe.Contexte.Periodes.GenreAffiche = 0;
        passe.Classe = classe;
        // Must come before the pupils' loop, whose rows read these averages.
        SurEnregistrement(UniteClasses(), classe, [&] { ClasseParcourirServices(RetenirMoyenneClasse, &passe, true); });
        std::vector<uint32_t> eleves = ElevesDeClasseEntreDates(classe, premier, dernier);
        // A pupil listed twice must be handled once, and unique drops only adjacent repeats, hence
        // the sort: 5, 3, 5 becomes 3, 5.
        std::sort(eleves.begin(), eleves.end());
        eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
        const auto k = LireEnregistrement<Classe>(classe);
        for (uint32_t eleve : eleves) {
            // a pupil who changed class is archived once, from his class over the year
            if (LireClasseEleveEntreDates(eleve, premier, dernier) != classe) continue;
            const auto e = LireEnregistrement<Eleve>(eleve);
            PasseEleve p;
            p.Classe = &passe;
            p.Correspondances = &correspondances;
            p.Annee = annee;
            p.Eleve = eleve;
            p.Etablissement = e ? e->AnneeCourante.Etablissement : 0;
            p.Niveau = k ? k->Niveau : 0;
            p.AutreBase = autreBase;
            SurEnregistrement(UniteEleves(), eleve, [&] { EleveParcourirServices(ArchiverServiceEleve, &p, premier, dernier); });
            if (autreBase) ReporterAppreciationsQuatrieme(correspondances, eleve, premier);
        }
        // Calling an empty std::function throws, and the default argument is an empty one.
        if (avancer) avancer();
    }
    // Done last with the same maps, so the older rows point at the same records as the year just
    // archived.
    if (autreBase) CopierAnneesAnterieures(correspondances, annee);
}

} // namespace tvl
