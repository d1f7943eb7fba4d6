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

// Codes 1 to 5 index the table, so 4 gives "Moy. S1". The range test prevents reading outside it
// and gives an empty title for any other code.
const char* IntitulePeriodeXml(uint32_t periode) {
    static const char* const titres[] = {"", "Moy. T1", "Moy. T2", "Moy. T3", "Moy. S1", "Moy. S2"};
    return periode >= 1 && periode <= 5 ? titres[periode] : "";
}

namespace {

// Values written in the T attribute by AjouterTexteValeurCarte: the first for marks and averages,
// the second for point totals.
constexpr uint8_t kGenreNoteCarte = 10, kGenreNoteCumulCarte = 12;

// Les textes passés ici sont ceux du programme (Windows-1252), comme ceux des écrivains de nœuds.
XmlElement AjouterNoeudCarte(XmlElement parent, const std::string& nom, bool actif = true, int32_t P = -1,
                        const std::string& L = {}, int64_t N = -1, int32_t G = -1) {
    // -1 stands for an absent identifier. The parameter is 64 bits wide so that an unsigned 32-bit
    // identifier arrives intact; one above INT32_MAX is then written as absent, whereas a plain
    // cast of 3000000000 would give -1294967296.
    return TXmlDonnees::XmlAjouterNoeud(parent, nom, actif, P, L, N > INT32_MAX ? -1 : int32_t(N), G);
}
XmlElement AjouterBooleenCarte(XmlElement parent, const std::string& nom, bool valeur) {
    return TXmlDonnees::XmlAjouterBooleen(parent, nom, valeur);
}
XmlElement AjouterChaineCarte(XmlElement parent, const std::string& nom, const std::string& texte) {
    return TXmlDonnees::XmlAjouterChaine(parent, nom, texte);
}
XmlElement AjouterEntierCarte(XmlElement parent, const std::string& nom, int64_t valeur) {
    return TXmlDonnees::XmlAjouterEntier(parent, nom, int32_t(valeur));
}
// Une note ou un cumul dans le texte même de la carte : ses règles d'affichage (service facultatif,
// annotations non imprimées, colonne vide) restent celles du papier.
XmlElement AjouterTexteValeurCarte(XmlElement parent, const std::string& nom, uint8_t genre, const std::string& texte) {
    // This node is built without the shared writers, so its text has to be converted to UTF-8 here
    // before it enters the CDATA section.
    XmlElement e = parent.AddChild(nom);
    e.SetAttribute("T", std::to_string(genre));
    e.AddCData(win::Cp1252ToUtf8(texte));
    return e;
}

// Goes from a record number to the identifier stored in that record, which are two different
// values. Number 0 and a missing record both give -1, the absent value expected by
// AjouterNoeudCarte.
template <class R>
int64_t IdentDonneesXml(uint32_t numero) {
    if (!numero) return -1;
    const auto r = LireEnregistrement<R>(numero);
    return r ? int64_t(r->Ident) : -1;
}

// Empty lines leave no double space: "Bon", "" and "travail" give "Bon travail". Only empty lines
// give an empty text, which callers use to detect that there is no appreciation.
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
    // Period 5 recalls from code 4, any other period from code 1. Period 3 with both recall
    // columns gives 1 and 2; period 5 with the first column alone gives 4.
    const uint32_t premiere = d.Periode == 5 ? 4 : 1;
    if (d.Colonnes & kColBulletinRappel1) p.push_back(premiere);
    if (d.Colonnes & kColBulletinRappel2) p.push_back(premiere + 1);
    return p;
}

// Most of the texts come from reading functions that work on the card's current row and line, so
// the card is not const and Services must place it before calling Contenu. The members are filled
// by position in XmlDonneesBulletin: their order here matters.
struct EcrivainBulletinCarte {
    TDonneesBulletin& d;
    std::vector<uint32_t> rappels;
    bool libelleLong = false;
    // With several bits combined, one of them is enough.
    bool Col(int32_t bit) const { return (d.Colonnes & bit) != 0; }

    // Announces what the service nodes will hold. The flags test the same column bits as Contenu
    // and General, so a change of condition in one place has to be made in the others.
    void Parametres(XmlElement racine) {
        XmlElement p = AjouterNoeudCarte(racine, "ParametresAffichage");
        AjouterBooleenCarte(p, "AvecAppreciationParSousService", false);
        AjouterBooleenCarte(p, "AvecMoyenneGenerale", d.Affichages[21] != 0);
        AjouterBooleenCarte(p, "AvecVolumeHoraire", Col(kColBulletinHeures));
        AjouterBooleenCarte(p, "AvecCoefficient", Col(kColBulletinCoefficient));
        AjouterBooleenCarte(p, "AvecNombreDevoirs", Col(kColBulletinDevoirs));
        AjouterBooleenCarte(p, "AvecEvolution", Col(kColBulletinEvolution));
        AjouterBooleenCarte(p, "AvecClassementEleve", Col(kColBulletinRang));
        AjouterBooleenCarte(p, "AvecNombrePointsEleve", Col(kColBulletinPoints));
        AjouterBooleenCarte(p, "AvecMoyenneEleve", Col(kColBulletinEleve));
        AjouterBooleenCarte(p, "AvecMoyenneClasse", Col(kColBulletinClasse));
        // One flag covers both extremes: as soon as the lowest or the highest average is shown,
        // Contenu writes both nodes.
        AjouterBooleenCarte(p, "AvecMoyenneInfSup", Col(kColBulletinBasse | kColBulletinHaute));
        AjouterBooleenCarte(p, "AvecMoyennePeriode", !rappels.empty());
        AjouterBooleenCarte(p, "AvecMoyenneAnnuelle", Col(kColBulletinAnnuelle));
        int32_t colonnes = 0;
        for (int c = 1; c <= 3; ++c) colonnes += ColonneAppreciation(c) ? 1 : 0;
        AjouterEntierCarte(p, "NombreAppreciations", colonnes);
        AjouterEntierCarte(p, "NombreMoyennesPeriodes", int32_t(rappels.size()));
        // The titles follow the order of rappels, which is also the order of the MoyennePeriode
        // nodes in the service lines and in General; the position is what links a title to its
        // values.
        for (uint32_t periode : rappels) AjouterChaineCarte(p, "IntitulePeriode", IntitulePeriodeXml(periode));
        static const char* const cles[3] = {"EcnAffBulletinAppA", "EcnAffBulletinAppB", "EcnAffBulletinAppC"};
        for (int c = 1; c <= 3; ++c) {
            if (!ColonneAppreciation(c)) continue;
            const std::string titre = d.RubriquesAppreciation[size_t(c - 1)].Titre;
            if (titre == "aucune") continue;
            // The column number goes in the last argument, as it does for the texts written by
            // Contenu. With columns 1 and 3 shown, titles and texts carry 1 and 3, so a missing
            // column does not shift the match.
            AjouterNoeudCarte(p, "IntituleAppreciation", true, -1, TraduireCle(cles[c - 1]) + " " + titre, -1, c);
        }
    }
    // Relies on the three appreciation bits being consecutive: c = 3 shifts the first one by two
    // places. c must lie between 1 and 3.
    bool ColonneAppreciation(int c) const { return Col(kColBulletinAppreciation1 << (c - 1)); }

    // Le contenu d'une ligne n de la rangée courante : n = 0 le service, sinon un sous-service.
    void Contenu(XmlElement e, const ServiceBulletin& sb, int32_t n) {
        const LigneNotesBulletin& l = sb.Lignes[size_t(n)];
        const bool independant = n == 0;
        // The service names all its teachers, a sub-service only its own, and only if the service
        // also asks for teachers on sub-services.
        if (independant && sb.ProfesseursAffiches) {
            for (uint32_t p : sb.Professeurs) THttpDonnees::XmlNoeudProfesseur(e, "NomParDefaut", -1, "LibelleCourant", p, -1);
        } else if (!independant && sb.ProfesseursAffiches && sb.AfficherEnseignantsSousServices && l.Professeur) {
            THttpDonnees::XmlNoeudProfesseur(e, "NomParDefaut", -1, "LibelleCourant", l.Professeur, -1);
        }
        if (independant) {
            THttpDonnees::XmlNoeudMatiere(e, "NomParDefaut", -1, LireLibelleMatiereBulletin(d, libelleLong), sb.Matiere, -1);
        } else {
            // For a sub-service, Ligne is the record number of a service whose Matiere designates
            // a sub-subject, hence two successive reads. If either fails, the node keeps its label
            // without an identifier.
            int64_t ident = -1;
            if (const auto s = LireEnregistrement<Service>(l.Ligne)) ident = IdentDonneesXml<SousMatiere>(s->Matiere);
            AjouterNoeudCarte(e, "Matiere", true, -1, LireLibelleLigne(d, n), ident);
        }
        if (independant || sb.AfficherMoyennesSousServices) {
            // Hours and number of assignments are left out when zero. The coefficient and averages
            // are written as soon as their column is shown, even if their text is empty, because
            // the card's text decides what appears.
            if (Col(kColBulletinHeures) && l.Heures != 0) AjouterChaineCarte(e, "VolumeHoraire", LireHeuresLigne(d, n));
            if (Col(kColBulletinCoefficient)) AjouterTexteValeurCarte(e, "Coefficient", kGenreNoteCarte, LireCoefficientLigne(d, n));
            if (Col(kColBulletinDevoirs) && l.NombreDevoirs != 0)
                AjouterChaineCarte(e, "NombreDevoirs", LireNombreDevoirsLigne(d, n));
            // Evolution, rank and points exist only at service level, even when sub-services show
            // their averages.
            if (independant) {
                if (Col(kColBulletinEvolution)) AjouterNoeudCarte(e, "Evolution", true, -1, "", -1, l.Evolution);
                if (Col(kColBulletinRang) && l.Rang) AjouterEntierCarte(e, "ClassementEleve", l.Rang);
                // A mark that is not a number, such as an annotation, has no points, so no node is
                // written.
                if (Col(kColBulletinPoints) && NoteEstNumerique(l.MoyenneEleve))
                    AjouterTexteValeurCarte(e, "NombrePointsEleve", kGenreNoteCumulCarte, LirePointsLigne(d, n));
            }
            if (Col(kColBulletinEleve)) AjouterTexteValeurCarte(e, "MoyenneEleve", kGenreNoteCarte, LireMoyenneEleveLigne(d, n));
            if (Col(kColBulletinClasse)) AjouterTexteValeurCarte(e, "MoyenneClasse", kGenreNoteCarte, LireMoyenneClasseLigne(d, n));
            if (Col(kColBulletinBasse | kColBulletinHaute)) {
                AjouterTexteValeurCarte(e, "MoyenneInf", kGenreNoteCarte, LireMoyenneBasseLigne(d, n));
                AjouterTexteValeurCarte(e, "MoyenneSup", kGenreNoteCarte, LireMoyenneHauteLigne(d, n));
            }
            if (Col(kColBulletinAnnuelle))
                AjouterTexteValeurCarte(e, "MoyenneAnnuelle", kGenreNoteCarte, LireMoyenneAnnuelleLigne(d, n));
            // The reading function numbers recalls from 1, the vector from 0.
            for (size_t r = 0; r < rappels.size(); ++r)
                AjouterTexteValeurCarte(e, "MoyennePeriode", kGenreNoteCarte, LireRappelLigne(d, n, int(r + 1)));
        }
        // la carte ne charge les appréciations propres d'un sous-service que si le service les saisit ainsi
        if (independant || sb.AppreciationParSousService) {
            for (int c = 1; c <= 3; ++c) {
                if (!ColonneAppreciation(c)) continue;
                // lues comme le papier les lit : celles d'un autre professeur masquées pour qui ne peut les voir
                const auto& brutes = l.Appreciations[size_t(c - 1)];
                std::vector<std::string> lues;
                for (size_t i = 0; i < brutes.size(); ++i) lues.push_back(LireLigneAppreciation(d, c, int32_t(i)));
                const std::string texte = JoindreLignesXml(lues);
                // The record number accompanies the text only if what was read is identical to
                // what is stored. If a line was masked, the node goes out without an identifier,
                // so a partial text is not presented as the content of that record.
                const uint32_t record = lues == brutes ? l.RecordsAppreciations[size_t(c - 1)] : 0;
                THttpDonnees::XmlNoeudAppreciation(e, "NomParDefaut", -1, texte, texte.empty() || !record ? -1 : int64_t(record), c);
            }
        }
        if (independant) {
            if (sb.Regroupement)
                THttpDonnees::XmlNoeudSurMatiere(e, "NomParDefaut", -1, LireLibelleRegroupement(d, false), sb.Regroupement, -1);
            // An order of zero or less becomes 100, while 3 stays 3; a subject without a defined
            // order thus gets a usable positive number. The statement of marks applies the same
            // replacement.
            AjouterEntierCarte(e, "OrdreRegroupement", sb.Ordre <= 0 ? 100 : sb.Ordre);
            AjouterEntierCarte(e, "OrdreDansRegroupement", sb.SousOrdre);
        }
    }

    void Services(XmlElement racine) {
        XmlElement liste = AjouterNoeudCarte(racine, "ListeServices");
        for (size_t r = 0; r < d.Services.size(); ++r) {
            const ServiceBulletin& sb = d.Services[r];
            if (sb.Lignes.empty()) continue;
            // Places the card on the service line of row r; without this, the label and averages
            // in Contenu would be those of the previous row.
            AllerLigneBulletin(d, 0, int32_t(r));
            // More than one line is required because the first represents the service: a single
            // line means there is no sub-service to nest.
            const bool sousServices = sb.AfficherSousServices && sb.Lignes.size() > 1;
            // l'imprimé dessine chaque rangée de la carte ; celle que sa sélection écarterait est inactive
            const bool actif = !sb.Lignes[0].NonSelectionnee;
            XmlElement s = THttpDonnees::XmlNoeudService(liste, "NomParDefaut", actif, -1, "", sb.Service, -1);
            AjouterBooleenCarte(s, "AvecMatiere", true);
            AjouterBooleenCarte(s, "AvecSousMatiere", sb.AfficherSousServices != 0);
            AjouterBooleenCarte(s, "AvecAppreciationParSousService", sb.AppreciationParSousService != 0);
            AjouterBooleenCarte(s, "AvecMoyenneSousMatiere", sb.AfficherMoyennesSousServices != 0);
            AjouterBooleenCarte(s, "AvecLibelleEnseignantSousMatiere", sb.AfficherEnseignantsSousServices != 0);
            AjouterBooleenCarte(s, "AvecLibelleSousMatiere", sb.AfficherSousMatieres != 0);
            Contenu(s, sb, 0);
            if (!sousServices) continue;
            for (size_t n = 1; n < sb.Lignes.size(); ++n) {
                // Both coordinates are given again for each sub-service, whose node is attached
                // under its service rather than to the list.
                AllerLigneBulletin(d, int32_t(n), int32_t(r));
                XmlElement ss = THttpDonnees::XmlNoeudService(s, "NomParDefaut", true, -1, "", sb.Lignes[n].Ligne, -1);
                Contenu(ss, sb, int32_t(n));
            }
        }
    }

    void AppreciationsGenerales(XmlElement racine) {
        if (d.AppreciationsGenerales.empty()) return;
        XmlElement liste = AjouterNoeudCarte(racine, "ListeAppreciations");
        // la vie scolaire d'abord, puis les appréciations dans leur ordre ; la carte n'a gardé 4 à 6
        // que pour les périodes de leur ensemble
        std::vector<const AppreciationGeneraleBulletin*> ordre;
        // Two passes put kind 7 first while keeping the relative order of the others: kinds 1, 7,
        // 2 come out as 7, 1, 2. The pointers refer to the card's own elements, so that list must
        // not change during the loop.
        for (const auto& a : d.AppreciationsGenerales)
            if (a.Genre == 7) ordre.push_back(&a);
        for (const auto& a : d.AppreciationsGenerales)
            if (a.Genre != 7) ordre.push_back(&a);
        for (const AppreciationGeneraleBulletin* a : ordre) {
            // Kind 7 has its own rubric; the others index the table by kind minus one, kind 4
            // reading entry 3. A kind outside that range must therefore not reach this line.
            const RubriqueDonneesBulletin& rub = a->Genre == 7 ? d.VieScolaire : d.GenresAppreciationGenerale[size_t(a->Genre - 1)];
            const std::string texte = JoindreLignesXml(a->Lignes);
            // An empty appreciation keeps its node and title, so the rubric still appears, but it
            // refers to no record.
            XmlElement e = texte.empty() ? AjouterNoeudCarte(liste, "Appreciation", true, -1, "", -1, a->Genre)
                                         : AjouterNoeudCarte(liste, "Appreciation", true, -1, texte,
                                                        IdentDonneesXml<Appreciation>(a->Record), a->Genre);
            AjouterChaineCarte(e, "Intitule", rub.Titre);
        }
    }

    void Attestations(XmlElement racine) {
        // Created at the first attestation kept, so a card that shows none has no empty list.
        // Orientations does the same.
        XmlElement liste;
        for (const TDonneesBulletin::Attestation& a : d.Attestations) {
            if (!a.Affichee || a.Titre.empty()) continue;
            // la carte imprimée porte le niveau de l'élève après le titre, derrière ": "
            std::string titre = a.Titre, niveau;
            if (d.PourImpression) {
                // The search starts from the end, so a title that itself contains ": " is cut only
                // at the last one. "Certificat : A2" gives the level "A2" and the title
                // "Certificat ", whose final space is removed below.
                if (const size_t p = titre.rfind(": "); p != std::string::npos) {
                    niveau = titre.substr(p + 2);
                    titre.erase(p);
                }
            }
            while (!titre.empty() && titre.back() == ' ') titre.pop_back();
            if (!liste) liste = AjouterNoeudCarte(racine, "ListeAttestations");
            XmlElement e = AjouterNoeudCarte(liste, "Attestation", true, -1, titre);
            // Outside printing, or without a separator, the level is empty but the node is still
            // written.
            AjouterChaineCarte(e, "Intitule", niveau);
        }
    }

    void Signataire(XmlElement racine) {
        if (d.Affichages[0] && !d.Titre1.empty()) AjouterChaineCarte(racine, "Signataire", d.Titre1);
    }

    // Groups the orientations by rubric: the rubric's index k is compared with each orientation's
    // Genre. A displayed rubric without any orientation keeps its node, with its title alone.
    void Orientations(XmlElement racine) {
        XmlElement liste;
        for (size_t k = 0; k < d.RubriquesOrientation.size(); ++k) {
            if (!d.RubriquesOrientation[k].Affichee) continue;
            if (!liste) liste = AjouterNoeudCarte(racine, "ListeOrientations");
            XmlElement e = AjouterNoeudCarte(liste, "Orientation", true, -1, d.RubriquesOrientation[k].Titre);
            for (size_t r = 0; r < d.Orientations.size(); ++r) {
                const OrientationBulletin& o = d.Orientations[r];
                if (o.Genre != k || !o.Record) continue;
                // The label is built from left to right out of the known parts. Orientation "A",
                // specialty "B", opinion "Favorable" and comment "dossier" give "A - B - Avis
                // Favorable (dossier)".
                std::string texte = o.Orientation ? OrientationDonnees.LibelleOrientation(o.Orientation) : "";
                // The separators are added only with a non-empty part, so a missing option leaves
                // no dangling dash.
                auto ajouter = [&texte](const std::string& avant, const std::string& partie, const std::string& apres = {}) {
                    if (!partie.empty()) texte += avant + partie + apres;
                };
                ajouter(" - ", o.Specialite ? OrientationDonnees.LibelleSpecialite(o.Specialite) : "");
                ajouter(" - ", o.Option ? OrientationDonnees.LibelleOption(o.Option) : "");
                // sans avis ("Aucun"), rien n'est ajouté
                std::string avis;
                // The test ignores the high bit, so an opinion with only that bit set counts as
                // none; the full value is nevertheless passed on to produce the text.
                if (o.Avis & 0x7F) TexteAvisOrientation(o.Avis, avis);
                ajouter(" - Avis ", avis);
                ajouter(" (", o.TexteCommentaire, ")");
                // Without an orientation label the text begins with a separator: " - B" becomes
                // "B".
                if (texte.rfind(" - ", 0) == 0) texte.erase(0, 3);
                AjouterChaineCarte(e, "Intitule", texte);
            }
        }
    }

    void Absences(XmlElement racine) {
        const auto& a = d.Affichages;
        // le papier ne dit les absences non justifiées et les cours manqués qu'avec les absences, que
        // cache le droit de consulter toutes les absences
        const bool absences = a[4] || a[16], injustifiees = absences && a[23], cours = absences && a[22] && d.CoursManques != 0,
                   retards = a[5] || a[17], punitions = a[18] != 0, sanctions = a[19] != 0;
        // Nothing to show means no list node at all, rather than an empty one.
        if (!absences && !injustifiees && !cours && !retards && !punitions && !sanctions) return;
        double debut = 0, fin = 0;
        // The dates serve only as a condition: without a valid period for the class nothing is
        // written. The numbers themselves come from the card and are not recounted between these
        // dates.
        CalculerDatesPeriodeClasse(d.Classe, d.Contexte.Periodes.Selection, debut, fin);
        if (debut <= 0 || fin <= 0) return;
        XmlElement e = AjouterNoeudCarte(racine, "ListeAbsences");
        // Half-days are rounded before being written, since the node holds an integer.
        if (absences) AjouterEntierCarte(e, "NombreAbsences", ArrondirDemiJourneesXml(d.DemiJourneesAbsence));
        if (injustifiees) AjouterEntierCarte(e, "NombreAbsencesInjustifiees", ArrondirDemiJourneesXml(d.DemiJourneesInjustifiees));
        if (cours) AjouterChaineCarte(e, "DureeCoursManques", TexteCoursManquesBulletin(d));
        if (retards) AjouterEntierCarte(e, "NombreRetards", d.Retards);
        if (punitions) AjouterEntierCarte(e, "NombrePunitions", d.Punitions);
        if (sanctions) AjouterEntierCarte(e, "NombreSanctions", d.Sanctions);
    }
    // Zero and negative values give 0 without going through the rounding function.
    static int32_t ArrondirDemiJourneesXml(float n) { return n > 0 ? ArrondirDemiJournees(n) : 0; }

    // Obeys the same display option as AvecMoyenneGenerale in Parametres. The columns then filter
    // each value, except the student's general average, which is written whenever this block
    // exists.
    void General(XmlElement racine) {
        if (!d.Affichages[21]) return;
        XmlElement g = AjouterNoeudCarte(racine, "General");
        // A rank of 0 means no ranking and produces no node.
        if (Col(kColBulletinRang) && d.RangGeneral) AjouterEntierCarte(g, "ClassementEleve", d.RangGeneral);
        if (Col(kColBulletinEvolution)) AjouterNoeudCarte(g, "Evolution", true, -1, "", -1, d.EvolutionGenerale);
        if (Col(kColBulletinAnnuelle))
            AjouterTexteValeurCarte(g, "MoyenneAnnuelle", kGenreNoteCarte, LireMoyenneGeneraleAnnuelle(d));
        for (size_t r = 0; r < rappels.size(); ++r)
            AjouterTexteValeurCarte(g, "MoyennePeriode", kGenreNoteCarte, LireRappelMoyenneGenerale(d, int(r + 1)));
        // le papier porte le total des points sous la colonne des points : le courriel aussi
        if (Col(kColBulletinPoints) && !LireTotalPoints(d).empty())
            AjouterTexteValeurCarte(g, "NombrePointsEleve", kGenreNoteCumulCarte, LireTotalPoints(d));
        AjouterTexteValeurCarte(g, "MoyenneEleve", kGenreNoteCarte, LireMoyenneGeneraleEleve(d));
        if (Col(kColBulletinClasse)) AjouterTexteValeurCarte(g, "MoyenneClasse", kGenreNoteCarte, LireMoyenneGeneraleClasse(d));
    }
};

} // namespace

// The conditions are checked before the first write: false therefore leaves the root untouched,
// for a card without a template, student or service.
bool XmlDonneesBulletin(XmlElement racine, TDonneesBulletin& carte, bool libelleLongMatiere) {
    if (!racine || !carte.Bulletin || !carte.Eleve || carte.Services.empty()) return false;
    // Services moves the card's current row and line. They are put back at the end so that a
    // caller in the middle of a walk finds its place again.
    const int32_t rang = carte.RangCourant, ligne = carte.LigneCourante;
    EcrivainBulletinCarte e{carte, PeriodesRappeleesBulletin(carte), libelleLongMatiere};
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

// The reference m is initialised from x, so x must remain declared before it. As with the
// bulletin, the reading functions depend on the current line, which Services sets.
struct EcrivainReleveCarte {
    ContexteReleve& x;
    bool libelleLong = false;
    const MaquetteReleve& m = x.Maquette;
    // Several average columns mean period averages plus an annual one; with a single column, the
    // average is simply that of the student.
    bool Annee() const { return x.NbColonnesMoyennes > 1; }

    void Parametres(XmlElement racine) {
        XmlElement p = AjouterNoeudCarte(racine, "ParametresAffichage");
        AjouterBooleenCarte(p, "AvecAppreciationParSousService", m.AfficherAppreciationParSousService != 0);
        // The student's average and the period averages exclude each other: one column gives the
        // first, more than one the others, and none gives neither.
        AjouterBooleenCarte(p, "AvecMoyenneEleve", x.NbColonnesMoyennes == 1);
        AjouterBooleenCarte(p, "AvecMoyenneInfSup", x.AvecMoyennesExtremes);
        AjouterBooleenCarte(p, "AvecMoyennePeriode", Annee());
        AjouterBooleenCarte(p, "AvecMoyenneAnnuelle", Annee());
        AjouterEntierCarte(p, "NombreAppreciations", m.AfficherAppreciations ? 1 : 0);
        const std::vector<uint32_t> periodes = Annee() ? Periodes() : std::vector<uint32_t>{};
        AjouterEntierCarte(p, "NombreMoyennesPeriodes", int32_t(periodes.size()));
        for (uint32_t periode : periodes) AjouterChaineCarte(p, "IntitulePeriode", IntitulePeriodeXml(periode));
    }
    // The codes are those of IntitulePeriodeXml: mode 1 gives three titles, mode 2 gives two, and
    // any other mode gives none.
    std::vector<uint32_t> Periodes() const {
        if (x.ModePeriodes == 1) return {1, 2, 3};
        if (x.ModePeriodes == 2) return {4, 5};
        return {};
    }

    // Writes one displayed line, service or sub-service, into the node s already created. Notes
    // are read through x, so the statement must be on the line of this rank.
    void Ligne(XmlElement s, const LigneReleve& l, int32_t rang) {
        const std::string prof = l.SousService ? NomProfesseurLigne(x, rang) : NomProfesseurGroupe(x);
        if (!prof.empty()) AjouterNoeudCarte(s, "Professeur", true, -1, prof, IdentDonneesXml<Professeur>(l.Professeur));
        // The label and the identifier must come from the same level: sub-subject for a
        // sub-service, subject otherwise.
        const std::string libelle = l.SousService ? LibelleSousMatiereLigne(x, rang) : LibelleMatiereLigneReleve(x, rang, libelleLong);
        AjouterNoeudCarte(s, "Matiere", true, -1, libelle,
                     l.SousService ? IdentDonneesXml<SousMatiere>(l.SousMatiere) : IdentDonneesXml<Matiere>(l.Matiere));
        std::vector<XmlElement> devoirs;
        for (int32_t n = 1; n <= l.NbNotes; ++n) {
            const std::string texte = TexteNote(x, n);
            // Sets NoteCourante, which the next line uses as an index. If note n cannot be
            // reached, the loop stops before a stale index is read.
            if (!AllerALaNote(x, n)) break;
            const NoteReleve& nr = x.Notes[size_t(x.NoteCourante)];
            // Averages are stored among the notes and recognised by this flag. The extremes are
            // tested first because they have reserved Periode values; with a single column, any
            // other average is the student's. Over a year, Periode 0 is the annual average and
            // another value, such as 2, a period average.
            if (!nr.EstDevoir) {
                const char* nom = nr.Periode == kPeriodeMoyenneBasse   ? "MoyenneInf"
                                  : nr.Periode == kPeriodeMoyenneHaute ? "MoyenneSup"
                                  : !Annee()                           ? "MoyenneEleve"
                                  : nr.Periode == 0                    ? "MoyenneAnnuelle"
                                                                       : "MoyennePeriode";
                AjouterTexteValeurCarte(s, nom, kGenreNoteCarte, texte);
                continue;
            }
            // The date is passed as an integer on the node in every case; the option below only
            // governs the readable text.
            XmlElement dv = AjouterNoeudCarte(s, "Devoir", true, int32_t(nr.Date));
            if (m.AfficherDate && nr.Date > 0) AjouterChaineCarte(dv, "Date", FormaterDateHeure("dd/mm/yy", nr.Date));
            // One option covers both the scale and the coefficient of an assignment.
            if (m.AfficherCoefficients) {
                AjouterTexteValeurCarte(dv, "Bareme", kGenreNoteCarte, NoteEnTexte(nr.Bareme, true, false));
                AjouterTexteValeurCarte(dv, "Coefficient", kGenreNoteCarte, NoteEnTexte(TNote(nr.Coefficient), true, false));
            }
            if (m.AfficherCommentaire && !nr.Libelle.empty()) AjouterChaineCarte(dv, "Commentaire", LibelleNote(x, n));
            AjouterTexteValeurCarte(dv, "Note", kGenreNoteCarte, texte);
        }
        if (m.AfficherAppreciations && (!l.SousService || m.AfficherAppreciationParSousService)) {
            std::string texte;
            // The number of lines is not known in advance: reading stops at the first empty one.
            // Unlike JoindreLignesXml, an empty line ends the text here instead of being skipped.
            for (int32_t n = 0;; ++n) {
                const std::string a = LigneAppreciation(x, n, rang);
                if (a.empty()) break;
                texte += (texte.empty() ? "" : " ") + a;
            }
            AjouterNoeudCarte(s, "Appreciation", true, -1, texte, -1, 0);
        }
        // Only service lines carry an order, as sub-services stay under their head. The template
        // chooses between the bulletin's order with its two levels and the statement's own order,
        // where the second level is 0.
        if (!l.SousService) {
            if (m.AppliquerOrdreMatiereBulletin) {
                AjouterEntierCarte(s, "OrdreRegroupement", l.OrdreRegroupement <= 0 ? 100 : l.OrdreRegroupement);
                AjouterEntierCarte(s, "OrdreDansRegroupement", l.SousOrdre);
            } else {
                AjouterEntierCarte(s, "OrdreRegroupement", l.Ordre);
                AjouterEntierCarte(s, "OrdreDansRegroupement", 0);
            }
        }
    }

    // Rebuilds a tree from a flat sequence of lines by remembering the last service met. For the
    // lines A, a1, a2, B, the node A receives a1 and a2, and B goes back to the list.
    void Services(XmlElement racine) {
        XmlElement liste = AjouterNoeudCarte(racine, "ListeServices");
        XmlElement tete;
        bool teteAvecSous = false;
        for (int32_t rang = 0; rang < NombreLignesAfficheesReleve(x); ++rang) {
            // Makes the line current for all the reading functions called by Ligne; if the move
            // fails, the remaining lines are not written.
            if (!AllerLigneReleve(x, rang)) break;
            const LigneReleve& l = *LigneReleveCourante(x);
            // A sub-service met before any service has no node to be attached to.
            if (l.SousService && !tete) continue;
            // The flag ensures that the head receives this node once, at its first sub-service:
            // with a1 and a2 under A, only a1 triggers it.
            if (l.SousService && !teteAvecSous) {
                // le relevé montre les sous-services sous leur tête : la tête le dit
                AjouterBooleenCarte(tete, "AvecSousMatiere", true);
                teteAvecSous = true;
            }
            XmlElement s = AjouterNoeudCarte(l.SousService ? tete : liste, "Service", true, -1, "", IdentDonneesXml<Service>(l.Service));
            if (!l.SousService) {
                tete = s;
                teteAvecSous = false;
                AjouterBooleenCarte(s, "AvecMatiere", true);
            }
            Ligne(s, l, rang);
        }
    }

    void Absences(XmlElement racine) {
        // As for the bulletin, the period dates only decide whether the block exists; the counts
        // are those already present in the statement.
        if (!m.AfficherAbsences && !m.AfficherRetards) return;
        double debut = 0, fin = 0;
        CalculerDatesPeriodeClasse(x.Classe, x.Calcul.Periodes.Selection, debut, fin);
        if (debut <= 0 || fin <= 0) return;
        XmlElement e = AjouterNoeudCarte(racine, "ListeAbsences");
        if (m.AfficherAbsences) AjouterEntierCarte(e, "NombreAbsences", x.NbAbsences > 0 ? ArrondirDemiJournees(x.NbAbsences) : 0);
        if (m.AfficherRetards) AjouterEntierCarte(e, "NombreRetards", x.NbRetards);
    }

    void AppreciationGenerale(XmlElement racine) {
        if (!m.AfficherAppreciationPiedDeReleve) return;
        // The option alone decides: an empty appreciation still produces the list and its node,
        // with the title.
        XmlElement liste = AjouterNoeudCarte(racine, "ListeAppreciations");
        std::string texte;
        for (const std::string& l : x.AppreciationPied)
            if (!l.empty()) texte += (texte.empty() ? "" : " ") + l;
        XmlElement a = AjouterNoeudCarte(liste, "AppreciationGenerale", true, -1, texte);
        AjouterChaineCarte(a, "Intitule", TraduireCle("TvlHttpDonneesPageAppreciationGenerale"));
        // le courriel ne sert aucun professeur : rien n'y est modifiable
        AjouterBooleenCarte(a, "Cloture", TesterClotureAppreciationsPeriodeClasse(x.Periode, x.Classe));
    }
};

} // namespace

// False is returned before anything is written when the root, the student or the class is missing.
// A statement without lines is accepted and gives an empty service list.
bool XmlDonneesReleve(XmlElement racine, ContexteReleve& releve, bool libelleLongMatiere) {
    if (!racine || !releve.Eleve || !releve.Classe) return false;
    // Both cursors are moved while the services are written, by AllerLigneReleve and AllerALaNote,
    // and are restored before returning.
    const int32_t ligne = releve.LigneCourante, note = releve.NoteCourante;
    EcrivainReleveCarte e{releve, libelleLongMatiere};
    e.Parametres(racine);
    e.Services(racine);
    e.AppreciationGenerale(racine);
    e.Absences(racine);
    releve.LigneCourante = ligne;
    releve.NoteCourante = note;
    return true;
}

} // namespace tvl
