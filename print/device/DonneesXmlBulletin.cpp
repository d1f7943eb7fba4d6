// Les données XML du bulletin et du relevé d'un élève, lues sur la carte préparée ou le relevé
// calculé : rien n'est recalculé ici, on décide seulement quoi écrire, où et à quelle condition.
#include "print/device/DonneesXmlBulletin.h"

#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "foundation/ValeursNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/device/XmlDonnees.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/UniteTable.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/DonneesReleve.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/services/TvlSurMatiere.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

const char* IntitulePeriodeXml(uint32_t periode) {
    static const char* const titres[] = {"", "Moy. T1", "Moy. T2", "Moy. T3", "Moy. S1", "Moy. S2"};
    return periode >= 1 && periode <= 5 ? titres[periode] : "";
}

namespace {

constexpr uint8_t kGenreNote = 10, kGenreNoteCumul = 12;

// Les textes passés ici sont ceux du programme (Windows-1252), comme ceux des écrivains de nœuds.
XmlElement AjouterNoeud(XmlElement parent, const std::string& nom, bool actif = true, int32_t P = -1,
                        const std::string& L = {}, int64_t N = -1, int32_t G = -1) {
    return TXmlDonnees::XmlAjouterNoeud(parent, nom, actif, P, L, N > INT32_MAX ? -1 : int32_t(N), G);
}
XmlElement AjouterBooleen(XmlElement parent, const std::string& nom, bool valeur) {
    return TXmlDonnees::XmlAjouterBooleen(parent, nom, valeur);
}
XmlElement AjouterChaine(XmlElement parent, const std::string& nom, const std::string& texte) {
    return TXmlDonnees::XmlAjouterChaine(parent, nom, texte);
}
XmlElement AjouterEntier(XmlElement parent, const std::string& nom, int64_t valeur) {
    return TXmlDonnees::XmlAjouterEntier(parent, nom, int32_t(valeur));
}
// Une note ou un cumul dans le texte même de la carte : ses règles d'affichage (service facultatif,
// annotations non imprimées, colonne vide) restent celles du papier.
XmlElement AjouterTexteValeur(XmlElement parent, const std::string& nom, uint8_t genre, const std::string& texte) {
    XmlElement e = parent.AddChild(nom);
    e.SetAttribute("T", std::to_string(genre));
    e.AddCData(win::Cp1252ToUtf8(texte));
    return e;
}

template <class R>
int64_t IdentDonneesXml(uint32_t numero) {
    if (!numero) return -1;
    const auto r = LireEnregistrement<R>(numero);
    return r ? int64_t(r->Ident) : -1;
}

std::string JoindreLignesXml(const std::vector<std::string>& lignes) {
    std::string texte;
    for (const std::string& l : lignes) {
        if (l.empty()) continue;
        texte += (texte.empty() ? "" : " ") + l;
    }
    return texte;
}

// Les colonnes de moyennes des périodes précédentes de la carte : les codes des périodes rappelées.
std::vector<uint32_t> PeriodesRappeleesBulletin(const TDonneesBulletin& d) {
    std::vector<uint32_t> p;
    const uint32_t premiere = d.Periode == 5 ? 4 : 1;
    if (d.Colonnes & kColBulletinRappel1) p.push_back(premiere);
    if (d.Colonnes & kColBulletinRappel2) p.push_back(premiere + 1);
    return p;
}

struct EcrivainBulletin {
    TDonneesBulletin& d;
    std::vector<uint32_t> rappels;
    bool Col(int32_t bit) const { return (d.Colonnes & bit) != 0; }

    void Parametres(XmlElement racine) {
        XmlElement p = AjouterNoeud(racine, "ParametresAffichage");
        AjouterBooleen(p, "AvecAppreciationParSousService", false);
        AjouterBooleen(p, "AvecMoyenneGenerale", d.Affichages[21] != 0);
        AjouterBooleen(p, "AvecVolumeHoraire", Col(kColBulletinHeures));
        AjouterBooleen(p, "AvecCoefficient", Col(kColBulletinCoefficient));
        AjouterBooleen(p, "AvecNombreDevoirs", Col(kColBulletinDevoirs));
        AjouterBooleen(p, "AvecEvolution", Col(kColBulletinEvolution));
        AjouterBooleen(p, "AvecClassementEleve", Col(kColBulletinRang));
        AjouterBooleen(p, "AvecNombrePointsEleve", Col(kColBulletinPoints));
        AjouterBooleen(p, "AvecMoyenneEleve", Col(kColBulletinEleve));
        AjouterBooleen(p, "AvecMoyenneClasse", Col(kColBulletinClasse));
        AjouterBooleen(p, "AvecMoyenneInfSup", Col(kColBulletinBasse | kColBulletinHaute));
        AjouterBooleen(p, "AvecMoyennePeriode", !rappels.empty());
        AjouterBooleen(p, "AvecMoyenneAnnuelle", Col(kColBulletinAnnuelle));
        int32_t colonnes = 0;
        for (int c = 1; c <= 3; ++c) colonnes += ColonneAppreciation(c) ? 1 : 0;
        AjouterEntier(p, "NombreAppreciations", colonnes);
        AjouterEntier(p, "NombreMoyennesPeriodes", int32_t(rappels.size()));
        for (uint32_t periode : rappels) AjouterChaine(p, "IntitulePeriode", IntitulePeriodeXml(periode));
        static const char* const cles[3] = {"EcnAffBulletinAppA", "EcnAffBulletinAppB", "EcnAffBulletinAppC"};
        for (int c = 1; c <= 3; ++c) {
            if (!ColonneAppreciation(c)) continue;
            const std::string titre = d.RubriquesAppreciation[size_t(c - 1)].Titre;
            if (titre == "aucune") continue;
            AjouterNoeud(p, "IntituleAppreciation", true, -1, TraduireCle(cles[c - 1]) + " " + titre, -1, c);
        }
    }
    bool ColonneAppreciation(int c) const { return Col(kColBulletinAppreciation1 << (c - 1)); }

    // Le contenu d'une ligne n de la rangée courante : n = 0 le service, sinon un sous-service.
    void Contenu(XmlElement e, const ServiceBulletin& sb, int32_t n) {
        const LigneNotesBulletin& l = sb.Lignes[size_t(n)];
        const bool independant = n == 0;
        if (independant && sb.ProfesseursAffiches) {
            for (uint32_t p : sb.Professeurs) THttpDonnees::XmlNoeudProfesseur(e, "NomParDefaut", -1, "LibelleCourant", p, -1);
        } else if (!independant && sb.ProfesseursAffiches && sb.AfficherEnseignantsSousServices && l.Professeur) {
            THttpDonnees::XmlNoeudProfesseur(e, "NomParDefaut", -1, "LibelleCourant", l.Professeur, -1);
        }
        if (independant) {
            THttpDonnees::XmlNoeudMatiere(e, "NomParDefaut", -1, LireLibelleMatiereBulletin(d, false), sb.Matiere, -1);
        } else {
            int64_t ident = -1;
            if (const auto s = LireEnregistrement<Service>(l.Ligne)) ident = IdentDonneesXml<SousMatiere>(s->Matiere);
            AjouterNoeud(e, "Matiere", true, -1, LireLibelleLigne(d, n), ident);
        }
        if (independant || sb.AfficherMoyennesSousServices) {
            if (Col(kColBulletinHeures) && l.Heures != 0) AjouterChaine(e, "VolumeHoraire", LireHeuresLigne(d, n));
            if (Col(kColBulletinCoefficient)) AjouterTexteValeur(e, "Coefficient", kGenreNote, LireCoefficientLigne(d, n));
            if (Col(kColBulletinDevoirs) && l.NombreDevoirs != 0)
                AjouterChaine(e, "NombreDevoirs", LireNombreDevoirsLigne(d, n));
            if (independant) {
                if (Col(kColBulletinEvolution)) AjouterNoeud(e, "Evolution", true, -1, "", -1, l.Evolution);
                if (Col(kColBulletinRang) && l.Rang) AjouterEntier(e, "ClassementEleve", l.Rang);
                if (Col(kColBulletinPoints) && NoteEstNumerique(l.MoyenneEleve))
                    AjouterTexteValeur(e, "NombrePointsEleve", kGenreNoteCumul, LirePointsLigne(d, n));
            }
            if (Col(kColBulletinEleve)) AjouterTexteValeur(e, "MoyenneEleve", kGenreNote, LireMoyenneEleveLigne(d, n));
            if (Col(kColBulletinClasse)) AjouterTexteValeur(e, "MoyenneClasse", kGenreNote, LireMoyenneClasseLigne(d, n));
            if (Col(kColBulletinBasse | kColBulletinHaute)) {
                AjouterTexteValeur(e, "MoyenneInf", kGenreNote, LireMoyenneBasseLigne(d, n));
                AjouterTexteValeur(e, "MoyenneSup", kGenreNote, LireMoyenneHauteLigne(d, n));
            }
            if (Col(kColBulletinAnnuelle))
                AjouterTexteValeur(e, "MoyenneAnnuelle", kGenreNote, LireMoyenneAnnuelleLigne(d, n));
            for (size_t r = 0; r < rappels.size(); ++r)
                AjouterTexteValeur(e, "MoyennePeriode", kGenreNote, LireRappelLigne(d, n, int(r + 1)));
        }
        // la carte ne charge les appréciations propres d'un sous-service que si le service les saisit ainsi
        if (independant || sb.AppreciationParSousService) {
            for (int c = 1; c <= 3; ++c) {
                if (!ColonneAppreciation(c)) continue;
                const std::string texte = JoindreLignesXml(l.Appreciations[size_t(c - 1)]);
                const uint32_t record = l.RecordsAppreciations[size_t(c - 1)];
                THttpDonnees::XmlNoeudAppreciation(e, "NomParDefaut", -1, texte, texte.empty() || !record ? -1 : int64_t(record), c);
            }
        }
        if (independant) {
            if (sb.Regroupement)
                THttpDonnees::XmlNoeudSurMatiere(e, "NomParDefaut", -1, LireLibelleRegroupement(d, false), sb.Regroupement, -1);
            AjouterEntier(e, "OrdreRegroupement", sb.Ordre <= 0 ? 100 : sb.Ordre);
            AjouterEntier(e, "OrdreDansRegroupement", sb.SousOrdre);
        }
    }

    void Services(XmlElement racine) {
        XmlElement liste = AjouterNoeud(racine, "ListeServices");
        for (size_t r = 0; r < d.Services.size(); ++r) {
            const ServiceBulletin& sb = d.Services[r];
            if (sb.Lignes.empty()) continue;
            AllerLigneBulletin(d, 0, int32_t(r));
            const bool sousServices = sb.AfficherSousServices && sb.Lignes.size() > 1;
            // l'imprimé dessine chaque rangée de la carte ; celle que sa sélection écarterait est inactive
            const bool actif = !sb.Lignes[0].NonSelectionnee;
            XmlElement s = THttpDonnees::XmlNoeudService(liste, "NomParDefaut", actif, -1, "", sb.Service, -1);
            AjouterBooleen(s, "AvecMatiere", true);
            AjouterBooleen(s, "AvecSousMatiere", sb.AfficherSousServices != 0);
            AjouterBooleen(s, "AvecAppreciationParSousService", sb.AppreciationParSousService != 0);
            AjouterBooleen(s, "AvecMoyenneSousMatiere", sb.AfficherMoyennesSousServices != 0);
            AjouterBooleen(s, "AvecLibelleEnseignantSousMatiere", sb.AfficherEnseignantsSousServices != 0);
            AjouterBooleen(s, "AvecLibelleSousMatiere", sb.AfficherSousMatieres != 0);
            Contenu(s, sb, 0);
            if (!sousServices) continue;
            for (size_t n = 1; n < sb.Lignes.size(); ++n) {
                AllerLigneBulletin(d, int32_t(n), int32_t(r));
                XmlElement ss = THttpDonnees::XmlNoeudService(s, "NomParDefaut", true, -1, "", sb.Lignes[n].Ligne, -1);
                Contenu(ss, sb, int32_t(n));
            }
        }
    }

    void AppreciationsGenerales(XmlElement racine) {
        if (d.AppreciationsGenerales.empty()) return;
        XmlElement liste = AjouterNoeud(racine, "ListeAppreciations");
        // la vie scolaire d'abord, puis les appréciations dans leur ordre ; la carte n'a gardé 4 à 6
        // que pour les périodes de leur ensemble
        std::vector<const AppreciationGeneraleBulletin*> ordre;
        for (const auto& a : d.AppreciationsGenerales)
            if (a.Genre == 7) ordre.push_back(&a);
        for (const auto& a : d.AppreciationsGenerales)
            if (a.Genre != 7) ordre.push_back(&a);
        for (const AppreciationGeneraleBulletin* a : ordre) {
            const RubriqueDonneesBulletin& rub = a->Genre == 7 ? d.VieScolaire : d.GenresAppreciationGenerale[size_t(a->Genre - 1)];
            const std::string texte = JoindreLignesXml(a->Lignes);
            XmlElement e = texte.empty() ? AjouterNoeud(liste, "Appreciation", true, -1, "", -1, a->Genre)
                                         : AjouterNoeud(liste, "Appreciation", true, -1, texte,
                                                        IdentDonneesXml<Appreciation>(a->Record), a->Genre);
            AjouterChaine(e, "Intitule", rub.Titre);
        }
    }

    void Attestations(XmlElement racine) {
        XmlElement liste;
        for (const TDonneesBulletin::Attestation& a : d.Attestations) {
            if (!a.Affichee || a.Titre.empty()) continue;
            // la carte imprimée porte le niveau de l'élève après le titre, derrière ": "
            std::string titre = a.Titre, niveau;
            if (d.PourImpression) {
                if (const size_t p = titre.rfind(": "); p != std::string::npos) {
                    niveau = titre.substr(p + 2);
                    titre.erase(p);
                }
            }
            while (!titre.empty() && titre.back() == ' ') titre.pop_back();
            if (!liste) liste = AjouterNoeud(racine, "ListeAttestations");
            XmlElement e = AjouterNoeud(liste, "Attestation", true, -1, titre);
            AjouterChaine(e, "Intitule", niveau);
        }
    }

    void Signataire(XmlElement racine) {
        if (d.Affichages[0] && !d.Titre1.empty()) AjouterChaine(racine, "Signataire", d.Titre1);
    }

    void Orientations(XmlElement racine) {
        XmlElement liste;
        for (size_t k = 0; k < d.RubriquesOrientation.size(); ++k) {
            if (!d.RubriquesOrientation[k].Affichee) continue;
            if (!liste) liste = AjouterNoeud(racine, "ListeOrientations");
            XmlElement e = AjouterNoeud(liste, "Orientation", true, -1, d.RubriquesOrientation[k].Titre);
            for (size_t r = 0; r < d.Orientations.size(); ++r) {
                const OrientationBulletin& o = d.Orientations[r];
                if (o.Genre != k || !o.Record) continue;
                std::string texte = o.Orientation ? OrientationDonnees.LibelleOrientation(o.Orientation) : "";
                auto ajouter = [&texte](const std::string& avant, const std::string& partie, const std::string& apres = {}) {
                    if (!partie.empty()) texte += avant + partie + apres;
                };
                ajouter(" - ", o.Specialite ? OrientationDonnees.LibelleSpecialite(o.Specialite) : "");
                ajouter(" - ", o.Option ? OrientationDonnees.LibelleOption(o.Option) : "");
                // sans avis ("Aucun"), rien n'est ajouté
                std::string avis;
                if (o.Avis & 0x7F) TexteAvisOrientation(o.Avis, avis);
                ajouter(" - Avis ", avis);
                ajouter(" (", o.TexteCommentaire, ")");
                if (texte.rfind(" - ", 0) == 0) texte.erase(0, 3);
                AjouterChaine(e, "Intitule", texte);
            }
        }
    }

    void Absences(XmlElement racine) {
        const auto& a = d.Affichages;
        const bool absences = a[4] || a[16], injustifiees = a[23] != 0, cours = a[22] && d.CoursManques != 0,
                   retards = a[5] || a[17], punitions = a[18] != 0, sanctions = a[19] != 0;
        if (!absences && !injustifiees && !cours && !retards && !punitions && !sanctions) return;
        double debut = 0, fin = 0;
        CalculerDatesPeriodeClasse(d.Classe, d.Contexte.Periodes.Selection, debut, fin);
        if (debut <= 0 || fin <= 0) return;
        XmlElement e = AjouterNoeud(racine, "ListeAbsences");
        if (absences) AjouterEntier(e, "NombreAbsences", ArrondirDemiJourneesXml(d.DemiJourneesAbsence));
        if (injustifiees) AjouterEntier(e, "NombreAbsencesInjustifiees", ArrondirDemiJourneesXml(d.DemiJourneesInjustifiees));
        if (cours) AjouterChaine(e, "DureeCoursManques", TexteCoursManquesBulletin(d));
        if (retards) AjouterEntier(e, "NombreRetards", d.Retards);
        if (punitions) AjouterEntier(e, "NombrePunitions", d.Punitions);
        if (sanctions) AjouterEntier(e, "NombreSanctions", d.Sanctions);
    }
    static int32_t ArrondirDemiJourneesXml(float n) { return n > 0 ? ArrondirDemiJournees(n) : 0; }

    void General(XmlElement racine) {
        if (!d.Affichages[21]) return;
        XmlElement g = AjouterNoeud(racine, "General");
        if (Col(kColBulletinRang) && d.RangGeneral) AjouterEntier(g, "ClassementEleve", d.RangGeneral);
        if (Col(kColBulletinEvolution)) AjouterNoeud(g, "Evolution", true, -1, "", -1, d.EvolutionGenerale);
        if (Col(kColBulletinAnnuelle))
            AjouterTexteValeur(g, "MoyenneAnnuelle", kGenreNote, LireMoyenneGeneraleAnnuelle(d));
        for (size_t r = 0; r < rappels.size(); ++r)
            AjouterTexteValeur(g, "MoyennePeriode", kGenreNote, LireRappelMoyenneGenerale(d, int(r + 1)));
        AjouterTexteValeur(g, "MoyenneEleve", kGenreNote, LireMoyenneGeneraleEleve(d));
        if (Col(kColBulletinClasse)) AjouterTexteValeur(g, "MoyenneClasse", kGenreNote, LireMoyenneGeneraleClasse(d));
    }
};

} // namespace

bool XmlDonneesBulletin(XmlElement racine, TDonneesBulletin& carte) {
    if (!racine || !carte.Bulletin || !carte.Eleve || carte.Services.empty()) return false;
    const int32_t rang = carte.RangCourant, ligne = carte.LigneCourante;
    EcrivainBulletin e{carte, PeriodesRappeleesBulletin(carte)};
    e.Parametres(racine);
    e.Services(racine);
    e.AppreciationsGenerales(racine);
    e.Attestations(racine);
    e.Signataire(racine);
    e.Orientations(racine);
    e.Absences(racine);
    e.General(racine);
    carte.RangCourant = rang;
    carte.LigneCourante = ligne;
    return true;
}

namespace {

struct EcrivainReleve {
    ContexteReleve& x;
    const MaquetteReleve& m = x.Maquette;
    bool Annee() const { return x.NbColonnesMoyennes > 1; }

    void Parametres(XmlElement racine) {
        XmlElement p = AjouterNoeud(racine, "ParametresAffichage");
        AjouterBooleen(p, "AvecAppreciationParSousService", m.AfficherAppreciationParSousService != 0);
        AjouterBooleen(p, "AvecMoyenneEleve", x.NbColonnesMoyennes == 1);
        AjouterBooleen(p, "AvecMoyenneInfSup", x.AvecMoyennesExtremes);
        AjouterBooleen(p, "AvecMoyennePeriode", Annee());
        AjouterBooleen(p, "AvecMoyenneAnnuelle", Annee());
        AjouterEntier(p, "NombreAppreciations", m.AfficherAppreciations ? 1 : 0);
        const std::vector<uint32_t> periodes = Annee() ? Periodes() : std::vector<uint32_t>{};
        AjouterEntier(p, "NombreMoyennesPeriodes", int32_t(periodes.size()));
        for (uint32_t periode : periodes) AjouterChaine(p, "IntitulePeriode", IntitulePeriodeXml(periode));
    }
    std::vector<uint32_t> Periodes() const {
        if (x.ModePeriodes == 1) return {1, 2, 3};
        if (x.ModePeriodes == 2) return {4, 5};
        return {};
    }

    void Ligne(XmlElement s, const LigneReleve& l, int32_t rang) {
        const std::string prof = l.SousService ? NomProfesseurLigne(x, rang) : NomProfesseurGroupe(x);
        if (!prof.empty()) AjouterNoeud(s, "Professeur", true, -1, prof, IdentDonneesXml<Professeur>(l.Professeur));
        const std::string libelle = l.SousService ? LibelleSousMatiereLigne(x, rang) : LibelleMatiereLigneReleve(x, rang, false);
        AjouterNoeud(s, "Matiere", true, -1, libelle,
                     l.SousService ? IdentDonneesXml<SousMatiere>(l.SousMatiere) : IdentDonneesXml<Matiere>(l.Matiere));
        std::vector<XmlElement> devoirs;
        for (int32_t n = 1; n <= l.NbNotes; ++n) {
            const std::string texte = TexteNote(x, n);
            if (!AllerALaNote(x, n)) break;
            const NoteReleve& nr = x.Notes[size_t(x.NoteCourante)];
            if (!nr.EstDevoir) {
                const char* nom = nr.Periode == kPeriodeMoyenneBasse   ? "MoyenneInf"
                                  : nr.Periode == kPeriodeMoyenneHaute ? "MoyenneSup"
                                  : !Annee()                           ? "MoyenneEleve"
                                  : nr.Periode == 0                    ? "MoyenneAnnuelle"
                                                                       : "MoyennePeriode";
                AjouterTexteValeur(s, nom, kGenreNote, texte);
                continue;
            }
            XmlElement dv = AjouterNoeud(s, "Devoir", true, int32_t(nr.Date));
            if (m.AfficherDate && nr.Date > 0) AjouterChaine(dv, "Date", FormaterDateHeure("dd/mm/yy", nr.Date));
            if (m.AfficherCoefficients) {
                AjouterTexteValeur(dv, "Bareme", kGenreNote, NoteEnTexte(nr.Bareme, true, false));
                AjouterTexteValeur(dv, "Coefficient", kGenreNote, NoteEnTexte(TNote(nr.Coefficient), true, false));
            }
            if (m.AfficherCommentaire && !nr.Libelle.empty()) AjouterChaine(dv, "Commentaire", LibelleNote(x, n));
            AjouterTexteValeur(dv, "Note", kGenreNote, texte);
        }
        if (m.AfficherAppreciations && (!l.SousService || m.AfficherAppreciationParSousService)) {
            std::string texte;
            for (int32_t n = 0;; ++n) {
                const std::string a = LigneAppreciation(x, n, rang);
                if (a.empty()) break;
                texte += (texte.empty() ? "" : " ") + a;
            }
            AjouterNoeud(s, "Appreciation", true, -1, texte, -1, 0);
        }
        if (!l.SousService) {
            if (m.AppliquerOrdreMatiereBulletin) {
                AjouterEntier(s, "OrdreRegroupement", l.OrdreRegroupement <= 0 ? 100 : l.OrdreRegroupement);
                AjouterEntier(s, "OrdreDansRegroupement", l.SousOrdre);
            } else {
                AjouterEntier(s, "OrdreRegroupement", l.Ordre);
                AjouterEntier(s, "OrdreDansRegroupement", 0);
            }
        }
    }

    void Services(XmlElement racine) {
        XmlElement liste = AjouterNoeud(racine, "ListeServices");
        XmlElement tete;
        bool teteAvecSous = false;
        for (int32_t rang = 0; rang < NombreLignesAfficheesReleve(x); ++rang) {
            if (!AllerLigneReleve(x, rang)) break;
            const LigneReleve& l = *LigneReleveCourante(x);
            if (l.SousService && !tete) continue;
            if (l.SousService && !teteAvecSous) {
                // le relevé montre les sous-services sous leur tête : la tête le dit
                AjouterBooleen(tete, "AvecSousMatiere", true);
                teteAvecSous = true;
            }
            XmlElement s = AjouterNoeud(l.SousService ? tete : liste, "Service", true, -1, "", IdentDonneesXml<Service>(l.Service));
            if (!l.SousService) {
                tete = s;
                teteAvecSous = false;
                AjouterBooleen(s, "AvecMatiere", true);
            }
            Ligne(s, l, rang);
        }
    }

    void Absences(XmlElement racine) {
        if (!m.AfficherAbsences && !m.AfficherRetards) return;
        double debut = 0, fin = 0;
        CalculerDatesPeriodeClasse(x.Classe, x.Calcul.Periodes.Selection, debut, fin);
        if (debut <= 0 || fin <= 0) return;
        XmlElement e = AjouterNoeud(racine, "ListeAbsences");
        if (m.AfficherAbsences) AjouterEntier(e, "NombreAbsences", x.NbAbsences > 0 ? ArrondirDemiJournees(x.NbAbsences) : 0);
        if (m.AfficherRetards) AjouterEntier(e, "NombreRetards", x.NbRetards);
    }

    void AppreciationGenerale(XmlElement racine) {
        if (!m.AfficherAppreciationPiedDeReleve) return;
        XmlElement liste = AjouterNoeud(racine, "ListeAppreciations");
        std::string texte;
        for (const std::string& l : x.AppreciationPied)
            if (!l.empty()) texte += (texte.empty() ? "" : " ") + l;
        XmlElement a = AjouterNoeud(liste, "AppreciationGenerale", true, -1, texte);
        AjouterChaine(a, "Intitule", TraduireCle("TvlHttpDonneesPageAppreciationGenerale"));
        // le courriel ne sert aucun professeur : rien n'y est modifiable
        AjouterBooleen(a, "Cloture", TesterClotureAppreciationsPeriodeClasse(x.Periode, x.Classe));
    }
};

} // namespace

bool XmlDonneesReleve(XmlElement racine, ContexteReleve& releve) {
    if (!racine || !releve.Eleve || !releve.Classe) return false;
    const int32_t ligne = releve.LigneCourante, note = releve.NoteCourante;
    EcrivainReleve e{releve};
    e.Parametres(racine);
    e.Services(racine);
    e.AppreciationGenerale(racine);
    e.Absences(racine);
    releve.LigneCourante = ligne;
    releve.NoteCourante = note;
    return true;
}

} // namespace tvl
