#pragma once
// What the tests compare of a base: every record of every table of the catalogue, as its disk
// record (every field but the file key), in Ident order; and a way to fill the tables built so
// far (courses and their teachers' links among them) and the placeholders with records of a given
// generation.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tables/CatalogueTables.h"
#include "tables/ShortString.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/TvlChainesTexte.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"

namespace essai_base {

// Every record of every table, but those of the table whose tag is given.
inline std::string Contenu(const std::string& sauf = {}) {
    std::string texte;
    tvl::PourChaqueTable([&](tvl::TUniteTable& u) {
        if (!u.Table()) return;
        const tvl::DescriptionTable& d = u.Description();
        if (d.Tag == sauf) return;
        texte += d.Tag + " " + std::to_string(u.Compter()) + "\n";
        std::vector<uint8_t> disque(d.TailleDisque);
        u.Parcourir(1, [&] {
            std::memset(disque.data(), 0, disque.size());
            d.Coder(u.Tampon(), disque.data(), d);
            char octet[4];
            for (uint8_t o : disque) {
                std::snprintf(octet, sizeof octet, "%02x", o);
                texte += octet;
            }
            texte += "\n";
            return false;
        });
    });
    return texte;
}

// Records of generation g in the built tables and in a few placeholders of known size whose
// records name no other table; with a higher generation, some records change, some go and some
// come.
inline void Remplir(int g) {
    using namespace tvl;
    for (int i = 0; i < 3; ++i) {
        ActeurDossier a;
        ActeursDossierInitialiserEnregistrement(a);
        a.Nom.Affecter("Acteur " + std::to_string(g) + "-" + std::to_string(i));
        CreerActeurDossier(a);
        CreerFonction("Fonction " + std::to_string(g) + "-" + std::to_string(i), i % 2 == 0);
        CreerChaineTexte("Texte \xE9t\xE9 " + std::to_string(g * 100 + i), static_cast<uint32_t>(i));
        // a course taught by the base's default teacher
        Cours c{};
        c.Place = static_cast<uint32_t>(g * 10 + i);
        c.Duree = 1;
        c.Semaines.Ajouter(g + i);
        c.Salle.Affecter("S" + std::to_string(g));
        if (!CoursCreer(c)) continue;
        const uint32_t cours = CoursNumeroCourant();
        CreerRelationCoursProfesseur(cours, 1);
        // a notebook entry of the course with its work
        if (CreerCahierDeTexte("S\xE9" "ance " + std::to_string(g) + "-" + std::to_string(i), cours, c.Semaines))
            CreerTravailAFaire("Exercice " + std::to_string(g) + "-" + std::to_string(i), uint8_t(1 + i % 2), CahierDeTexteNumeroCourant(),
                               46000 + g * 10 + i);
    }
    if (g > 1) {
        // the first entry of the previous generation goes, the second changes its title
        if (CahiersDeTexteTrouverParIdent(1)) SupprimerCahierDeTexte();
        if (CahiersDeTexteTrouverParIdent(2)) ModifierTitreCahierDeTexte("Chang\xE9" "e");
    }
    for (const char* tag : {".ENV"}) {
        TUniteTable& u = *UniteParTag(tag);
        std::vector<uint8_t> r(u.Description().TailleMemoire, 0);
        for (int i = 0; i < 4; ++i) {
            for (size_t k = 8; k < r.size(); ++k) r[k] = static_cast<uint8_t>(k * 7 + i + g * 13);
            u.Creer(r.data(), u.Commande(1, 0));
        }
        if (g > 1) {
            // the second record goes, the first changes
            if (u.TrouverParIdent(2)) u.Supprimer(u.Commande(3, 0));
            if (u.TrouverParIdent(1)) {
                std::vector<uint8_t> m(u.Tampon(), u.Tampon() + u.Description().TailleMemoire);
                m[8] ^= 0x5A;
                u.Modifier(m.data(), u.Commande(2, 0));
            }
        }
    }
}

} // namespace essai_base
