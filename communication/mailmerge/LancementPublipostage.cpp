// The production of the absence mail merge.
#include "communication/mailmerge/LancementPublipostage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/ValeursRubriques.h"
#include "communication/mail/CourrierHtml.h"
#include "communication/mailmerge/LettresFamilles.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/PublipostageDiscipline.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {
namespace lancementpublipostage {

// Kinds of follow-up facts.
constexpr uint8_t kSuiviAbsenceLancement = 0, kSuiviRetardLancement = 1, kSuiviRepasLancement = 3;
// The events' order in the letters' sets: their tables' index 2.
constexpr uint32_t kIndexEvenements = 2;

// What the launch writes of an event: its letter template, its letter-to-send flag, its deadline.
struct EtatEvenement {
    uint32_t LettreType = 0;
    bool Selection = false;
    double Echeance = 0;
};
using CleEvenement = std::pair<uint8_t, uint32_t>;  // kind, record

std::optional<EtatEvenement> LireEtat(uint8_t genre, uint32_t evenement) {
    auto etat = [](const auto& r) { return EtatEvenement{r.LettreType, r.Selection != 0, r.DateEcheance}; };
    switch (genre) {
    case kGenrePublipostageAbsence:
        if (const auto r = LireEnregistrement<Absence>(evenement)) return etat(*r);
        break;
    case kGenrePublipostageRetard:
        if (const auto r = LireEnregistrement<Retard>(evenement)) return etat(*r);
        break;
    default:
        if (const auto r = LireEnregistrement<AbsenceRepas>(evenement)) return etat(*r);
        break;
    }
    return std::nullopt;
}

// Collecting the pupil's rows to print under the current template, kind by kind. An event written
// about since the rows were filled (another station has just sent its letter: its flag cleared, its
// deadline moved) is left out, unless this run moved it on itself for an earlier letter.
struct Collecte {
    uint8_t Genre;
    std::vector<uint32_t> Evenements;  // records
    LongSet* Positions;                // in the event table's index 2
    std::vector<uint32_t>* Traitees;
    const std::map<CleEvenement, EtatEvenement>* Avances;
};

TUniteTable& UniteDuGenre(uint8_t genre) {
    return genre == kGenrePublipostageAbsence ? UniteAbsences()
           : genre == kGenrePublipostageRetard ? UniteRetards()
                                               : UniteAbsencesRepas();
}

bool Collecter(void* donnees) {
    auto& c = *static_cast<Collecte*>(donnees);
    const TLignePublipostage& ligne = LignePublipostageCourante();
    const uint32_t evenement = ligne.Evenement;
    if (evenement == 0) return false;
    if (!c.Avances->count({c.Genre, evenement})) {
        // the screen's rows mirror the flag; the absence grid's one row is ticked whatever it says
        const std::optional<EtatEvenement> etat = LireEtat(c.Genre, evenement);
        if (!etat || (AppelDepuisPublipostage && !etat->Selection) || etat->Echeance != ligne.Echeance) return false;
    }
    c.Evenements.push_back(evenement);
    LongSetAjouter(PositionDansIndex(UniteDuGenre(c.Genre), evenement, kIndexEvenements), *c.Positions);
    c.Traitees->push_back(PublipostagePositionLigneCourante());
    return false;
}

// The follow-ups of one event for one letter, letter first, then e-mail: only for the ways the
// letter went.
void CreerSuivis(uint8_t genreSuivi, uint32_t evenement, bool imprimee, bool envoyee, const std::string& interlocuteur,
                 const std::string& archive, uint32_t lettreType) {
    const double maintenant = Maintenant();
    for (const uint32_t action : {imprimee ? ActionDeSuiviCourrier() : 0u, envoyee ? ActionDeSuiviMail() : 0u}) {
        if (action == 0) continue;
        Suivi s{};
        UniteSuivis().InitialiserEnregistrement(&s);
        s.Genre = genreSuivi;
        s.Reference = evenement;
        s.FichierLettre.Affecter(archive);
        s.ActionEnvoi = action;
        s.LettreType = lettreType;
        s.DateEnvoi = maintenant;
        s.InterlocuteurEnvoi.Affecter(interlocuteur);
        CreerSuivi(s);
    }
}

// The event moved on: the template that follows with its deadline, or only its letter sent.
void Avancer(uint8_t genre, uint32_t evenement, uint32_t suivante, double echeance, bool seulementEnvoyee) {
    SurEnregistrement(UniteDuGenre(genre), evenement, [&] {
        if (seulementEnvoyee) {
            switch (genre) {
            case kGenrePublipostageAbsence: AbsenceModifierSelection(false); break;
            case kGenrePublipostageRetard: RetardModifierSelection(false); break;
            default: ModifierSelectionAbsenceRepas(false); break;
            }
            return;
        }
        switch (genre) {
        case kGenrePublipostageAbsence: AbsenceModifierPublipostage(suivante, false, echeance); break;
        case kGenrePublipostageRetard: RetardModifierPublipostage(suivante, false, echeance); break;
        default: ModifierAbsenceRepasPublipostage(suivante, false, echeance); break;
        }
    });
}

// The event as it was before this run moved it on, for a letter that reached nobody.
void Remettre(uint8_t genre, uint32_t evenement, const EtatEvenement& e) {
    SurEnregistrement(UniteDuGenre(genre), evenement, [&] {
        switch (genre) {
        case kGenrePublipostageAbsence: AbsenceModifierPublipostage(e.LettreType, e.Selection, e.Echeance); break;
        case kGenrePublipostageRetard: RetardModifierPublipostage(e.LettreType, e.Selection, e.Echeance); break;
        default: ModifierAbsenceRepasPublipostage(e.LettreType, e.Selection, e.Echeance); break;
        }
    });
}

std::string Couper(const std::string& t, size_t n) { return t.size() > n ? t.substr(0, n) : t; }

// The pupil's internship master, slot 1; nobody, without address, when the pupil has none.
std::vector<Destinataire> DestinatairesStage(const Eleve& eleve) {
    Destinataire d;
    d.Numero = 1;
    const std::optional<MaitreDeStage> m = eleve.MaitreStage ? LireEnregistrement<MaitreDeStage>(eleve.MaitreStage) : std::nullopt;
    if (m) {
        d.Maitre = eleve.MaitreStage;
        d.Email = RognerEspaces(m->Email.Texte());
        d.Nom = m->Nom.Texte();
        d.Prenom = m->Prenoms.Texte();
        d.Civilite = m->Civilite;
        d.AccepteEmail = m->DestinataireEmail != 0;
    }
    return {d};
}

std::string Interlocuteur(const Eleve& eleve, const Destinataire& d, bool stage) {
    std::string texte;
    if (stage) {
        if (d.Maitre == 0) return Couper(RognerEspaces(RecupererRaisonSocialeEntrepriseDe(eleve.Entreprise)), 20);
        SurEnregistrement(UniteMaitresDeStage(), d.Maitre, [&] { texte = RecupererCiviliteMaitreDeStage(); });
    } else {
        if (d.Numero == 0) return {};
        SurEnregistrement(UniteResponsables(), eleve.Responsables, [&] { LireCiviliteResponsable(uint32_t(d.Numero), texte); });
    }
    return Couper(RognerEspaces(Couper(texte + " " + d.Nom, 46)), 20);
}

std::string NomPrenom(uint32_t eleve) {
    const std::optional<Eleve> e = LireEnregistrement<Eleve>(eleve);
    return e ? e->Nom.Texte() + " " + e->Prenom.Texte() : std::string();
}

void AnnoncerFin(const BilanLancementPublipostage& b) {
    if (!b.ElevesSansResponsable.empty()) {
        std::string texte = TraduireCle(b.ElevesSansResponsable.size() == 1 ? "EcnLancementPublipostageNaPasDeResponsable"
                                                                            : "EcnLancementPublipostageNontPasDeResponsable") +
                            "\n";
        for (const uint32_t e : b.ElevesSansResponsable) texte += "- " + NomPrenom(e) + "\n";
        AfficherMessage(true, texte, "", gmInformation, mbOK);
    }
    if (b.ErreurFichier) AfficherMessage(true, TraduireCle("EcnLancementPublipostagePbFichier"), "", gmAlerte, mbOK);
    if (!b.NonParvenues.empty()) {
        std::string texte = TraduireCle("EcnLancementPublipostageNonParvenu") + "\n";
        for (const LettreNonParvenue& l : b.NonParvenues) {
            std::string libelle;
            if (const std::optional<LettreType> t = LireEnregistrement<LettreType>(l.LettreType)) libelle = t->Libelle.Texte();
            texte += "- " + NomPrenom(l.Eleve) + " (" + libelle + ")\n";
        }
        AfficherMessage(true, texte, "", gmAlerte, mbOK);
    }
}

// The two productions: to the guardians, or to the internship masters (one letter per template, the
// events only marked as sent).
BilanLancementPublipostage Produire(const DemandeLancementPublipostage& demande, bool stage) {
    BilanLancementPublipostage bilan;
    const uint32_t lettreAvant = LettreTypeEnCours;
    TravailImpression travail(demande.FichierPdf);
    const int32_t copies = std::clamp<int32_t>(demande.Copies, 1, 10);
    const double aujourdhui = std::floor(Maintenant());

    // the events this run moved on, with what they were before: the second guardian's letter
    // still speaks of them
    std::map<CleEvenement, EtatEvenement> avances;
    const std::vector<uint32_t> eleves = ElevesDesCourriersPublipostage();
    for (const uint32_t numeroEleve : eleves) {
        if (demande.Interrompre && demande.Interrompre()) {
            bilan.Interrompu = true;
            break;
        }
        const std::optional<Eleve> eleve = LireEnregistrement<Eleve>(numeroEleve);
        if (!eleve) continue;
        std::vector<uint32_t> modeles;
        uint32_t nombreDestinataires = 0;
        SurEleve(numeroEleve, [&] {
            nombreDestinataires = EleveCompterDestinatairesCourrier();
            LongSet ensemble;
            LongSetInitialiser(ensemble);
            EleveLettresTypesPublipostage(ensemble);
            for (uint32_t i = 1; i <= ensemble.Nombre; ++i) modeles.push_back(ensemble[i]);
            LongSetLiberer(ensemble);
        });
        if (!stage && nombreDestinataires == 0) bilan.ElevesSansResponsable.push_back(numeroEleve);
        const std::vector<Destinataire> destinataires = stage ? DestinatairesStage(*eleve) : Destinataires(*eleve);
        for (const uint32_t numeroModele : modeles) {
            const std::optional<LettreType> modele = LireEnregistrement<LettreType>(numeroModele);
            if (!modele) continue;
            for (const Destinataire& d : destinataires) {
                const bool avecMail = d.AvecMail() && demande.Courriel;
                // the printer's presence is the print job's to tell
                const VoiesLettre voies = VoiesCourrier(true, avecMail, demande.Imprimer, demande.Email);
                const bool parImpression = voies.Imprimer, parMail = voies.Envoyer;
                LettreTypeEnCours = numeroModele;

                if (!modele->FichierPresent) {
                    // a file known missing leaves its events alone
                    bilan.ErreurFichier = true;
                    continue;
                }
                uint32_t suivante = 0;
                if (modele->LettreSuivante != 0)
                    SurEnregistrement(UniteLettresTypes(), numeroModele, [&] {
                        if (TrouverLettreTypeParIdent(modele->LettreSuivante)) suivante = NumeroCourant(UniteLettresTypes());
                    });
                const double echeance = modele->Delai != 0 ? aujourdhui + modele->Delai : 0;

                // The rows printed under this template, kind by kind, read again and moved on inside
                // one bracket: another station's letters just written are seen and left out, and
                // none can write about these events between the reading and the change.
                TContexteFusion contexte;
                std::vector<uint32_t> lignes;
                Collecte absences{kGenrePublipostageAbsence, {}, &contexte.Absences, &lignes, &avances};
                Collecte repas{kGenrePublipostageRepas, {}, &contexte.AbsencesRepas, &lignes, &avances};
                Collecte retards{kGenrePublipostageRetard, {}, &contexte.Retards, &lignes, &avances};
                Collecte* const collectes[] = {&absences, &repas, &retards};
                const uint8_t c = modele->Categorie;
                std::vector<CleEvenement> prises;  // the events this letter moved on
                {
                    TCrochetTable crochet;
                    SurEleve(numeroEleve, [&] {
                        SurEnregistrement(UniteLettresTypes(), numeroModele, [&] {
                            const bool avecAbsences = stage ? c == 15 || c == 14 : c == 1 || c == 0;
                            const bool avecRepas = !stage && (c == 1 || c == 0 || c == 19);
                            const bool avecRetards = stage ? c == 16 || c == 14 : c == 2 || c == 0;
                            if (avecAbsences) EleveParcourirCourriersAEditer(kGenrePublipostageAbsence, Collecter, &absences);
                            if (avecRepas) EleveParcourirCourriersAEditer(kGenrePublipostageRepas, Collecter, &repas);
                            if (avecRetards) EleveParcourirCourriersAEditer(kGenrePublipostageRetard, Collecter, &retards);
                        });
                    });
                    for (const Collecte* k : collectes)
                        for (const uint32_t e : k->Evenements) {
                            if (avances.count({k->Genre, e})) continue;
                            const std::optional<EtatEvenement> avant = LireEtat(k->Genre, e);
                            if (!avant) continue;
                            avances[{k->Genre, e}] = *avant;
                            prises.push_back({k->Genre, e});
                            Avancer(k->Genre, e, suivante, echeance, stage || LettreTypeUnique);
                        }
                }
                if (absences.Evenements.empty() && repas.Evenements.empty() && retards.Evenements.empty()) continue;
                // a letter that reached nobody puts back what it moved on
                auto remettre = [&] {
                    for (const CleEvenement& k : prises) {
                        Remettre(k.first, k.second, avances[k]);
                        avances.erase(k);
                    }
                };
                contexte.NumeroDestinataire = d.Numero == 0 ? 1 : d.Numero;
                contexte.NombreCourriers = int32_t(std::max<size_t>(1, destinataires.size()));
                contexte.Drapeau1 = false;
                contexte.Drapeau2 = true;
                if (stage) contexte.EleveMaitreDeStage = int32_t(numeroEleve);

                NumeroCourrierTire = 0;
                std::unique_ptr<TTvlCourrier> lettre = FusionnerLettreEleve(*modele, *eleve, numeroEleve, contexte);
                if (!lettre) {
                    remettre();
                    SurEnregistrement(UniteLettresTypes(), numeroModele, [] { ModifierFichierPresentLettreType(false); });
                    bilan.ErreurFichier = true;
                    continue;
                }
                // each copy of a numbered letter carries its own number, drawn from the base's
                // counter in the same bracket that raises it
                const auto refusionner = [&] { return FusionnerLettreEleve(*modele, *eleve, numeroEleve, contexte); };
                bool imprimee = false;
                if (parImpression && ImprimerCopiesLettre(travail, copies, lettre, refusionner)) {
                    imprimee = true;
                    ++bilan.LettresImprimees;
                }
                bool envoyee = false;
                if (parMail) {
                    NumeroterLettreCourriel(imprimee, lettre, refusionner);
                    envoyee = EnvoyerLettreCourriel(*demande.Courriel, *lettre, numeroEleve, demande.CategorieLettre, d);
                    ++(envoyee ? bilan.CourrielsEnvoyes : bilan.CourrielsRefuses);
                }
                NumeroCourrierTire = 0;
                if (!imprimee && !envoyee) {
                    remettre();
                    bilan.NonParvenues.push_back({numeroEleve, d.Numero, numeroModele});
                    continue;
                }
                for (const uint32_t l : lignes) {
                    const auto ou = std::lower_bound(bilan.LignesTraitees.begin(), bilan.LignesTraitees.end(), l);
                    if (ou == bilan.LignesTraitees.end() || *ou != l) bilan.LignesTraitees.insert(ou, l);
                }
                std::string archive;
                if (lettre->Archiver(c, d.Numero, archive) && !archive.empty()) bilan.Archives.push_back(archive);
                // the letters-sent page lists it, under the one it went to
                const uint8_t voie = VoieDeCourrier(imprimee, envoyee);
                if (d.Maitre != 0) CreerCourrierEnvoyeMaitreDeStage(d.Maitre, numeroModele, archive, voie);
                else CreerCourrierEnvoyeEleve(numeroEleve, numeroModele, stage ? 0 : d.Numero, archive, voie);
                const std::string interlocuteur = Interlocuteur(*eleve, d, stage);
                const std::pair<const Collecte*, uint8_t> parGenre[] = {
                    {&absences, kSuiviAbsenceLancement}, {&repas, kSuiviRepasLancement}, {&retards, kSuiviRetardLancement}};
                for (const auto& [collecte, genreSuivi] : parGenre)
                    for (const uint32_t e : collecte->Evenements)
                        CreerSuivis(genreSuivi, e, imprimee, envoyee, interlocuteur, archive, numeroModele);
            }
        }
    }
    travail.Terminer();
    NumeroCourrierTire = 0;
    LettreTypeEnCours = lettreAvant;
    if (demande.Courriel) demande.Courriel->Deconnecter();
    AnnoncerFin(bilan);
    return bilan;
}

} // namespace lancementpublipostage
} // namespace

using namespace lancementpublipostage;

BilanLancementPublipostage ProduireCourriersPublipostage(const DemandeLancementPublipostage& demande) {
    return Produire(demande, false);
}

BilanLancementPublipostage ProduireCourriersMaitresDeStage(const DemandeLancementPublipostage& demande) {
    return Produire(demande, true);
}

std::vector<uint32_t> ElevesDesCourriersPublipostage() {
    std::vector<uint32_t> eleves;
    PublipostageParcourirCourriers(
        [](void* donnees) {
            auto& liste = *static_cast<std::vector<uint32_t>*>(donnees);
            const uint32_t e = NumeroALaPosition(UniteEleves(), LignePublipostageCourante().Eleve, 2);
            if (e && std::find(liste.begin(), liste.end(), e) == liste.end()) liste.push_back(e);
            return false;
        },
        &eleves);
    return eleves;
}

} // namespace tvl
