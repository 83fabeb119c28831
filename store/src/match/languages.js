// Our own vocabulary of German, French and Spanish for the game's common
// actions: flight, weapons, missiles, targeting, countermeasures, power and
// shields, landing, lights, doors, quantum travel, mobiGlas, the star map,
// the view and on foot. Each line: the word or words of the language, then
// ":" and the English words the matcher reads instead. A word stands for
// its inflected forms too (the store's build adds each word's stem); one
// written "=word" stands only for itself. A line of several words ("frein
// à main") is read before the words one by one.
//
// Used when the store is built (lexicon.mjs), not shipped as this text.

export const LANGUAGES = {
  de: `
nicken, neigen, neigung, nickachse: pitch
gieren, gierachse, seitenruder: yaw
rollen, rolle, rollachse: roll
strafen, seitlich, seitwärts: strafe
=quer, querschub: lateral strafe
vertikal, senkrecht: vertical
horizontal, waagerecht: horizontal
schub, schubregler, gas, gashebel, vortrieb, triebkraft: throttle
geschwindigkeit, tempo: speed
begrenzer, limiter: limiter
nachbrenner, boost, turbo: boost
bremse, bremsen, abbremsen, anhalten, stoppen: brake
raumbremse: spacebrake
handbremse: handbrake
entkoppelt, entkoppeln, entkopplung: decoupled
gekoppelt, koppeln: coupled
tempomat, reiseflug: cruise
fahrwerk, landegestell, räder: landing gear
landung, landen, lande: landing
anfrage, anfragen, anfordern, anforderung, beantragen: request
landeerlaubnis: request landing
automatisch, autom: auto
hoch, oben, aufwärts, steigen: up
ausfahren, ausklappen: deploy
einfahren, einklappen: retract
runter, unten, abwärts, sinken: down
links: left
rechts: right
vorne, vorn, vorwärts, vor, voraus: forward
zurück, rückwärts, hinten: back
nächste, nächster, nächstes, nächsten: next
vorherige, vorheriger, vorheriges, vorige, voriger, letzte: previous
nächstgelegene, nächstgelegener, naheste: closest
=an, =ein, einschalten, anschalten, aktivieren: on
=aus, ausschalten, abschalten, deaktivieren: off
umschalten, wechseln, umstellen, schalter: toggle
durchschalten, durchwechseln, zyklus: cycle
erhöhen, mehr, steigern: increase
verringern, weniger, senken, reduzieren: decrease
zurücksetzen, rücksetzen, ausgleichen: reset
halten, gedrückt: hold
waffen, waffe, bewaffnung: weapon
feuern, abfeuern, schießen, feuer, abschießen, schuss: fire
kanonen, kanone, geschütze, geschütz: gun
gruppe: group
raketen, rakete, lenkraketen, lenkrakete, flugkörper: missile
starten, abschuss: launch
torpedo, torpedos: torpedo
ziel, zielen, anvisieren: target
erfassen, aufschalten, aufschaltung, sperren, verriegeln: lock
lösen, entriegeln, freigeben: unlock
feind, feinde, gegner, feindlich: hostile
freund, freunde, verbündet, verbündete, verbündeter: friendly
angreifer: attacker
täuschkörper, leuchtkörper, fackeln, flares: decoy
düppel, störsender, störfeld, chaff: noise
gegenmaßnahmen, gegenmaßnahme: countermeasure
energie, strom, leistung: power
schilde, schild, schutzschild, schutzschilde: shield
triebwerke, triebwerk, antrieb, motoren, motor: engine
schubdüsen, düsen: thruster
licht, lichter, beleuchtung: light
scheinwerfer: headlight
türen, tür: door
öffnen: open
schließen, =zu: close
quanten, quantum, quant: quantum
quantensprung: quantum jump
quantenantrieb: quantum drive
sprung, springen: jump
reise: travel
sternenkarte, sternkarte: star map
karte: map
ansicht, sicht, perspektive: view
kamera: camera
umsehen, umschauen, schauen, blick, blicken, gucken: look
hinter, hinterher, nach hinten: behind
frei, freie, freier, freies: free
zoomen, zoom, vergrößern: zoom
laufen, gehen: walk
rennen, sprinten: sprint
ducken, hocken, kauern: crouch
hinlegen, liegen: prone
nachladen: reload
nahkampf: melee
lehnen: lean
taschenlampe: flashlight
interagieren, benutzen, interaktion: interact
holstern, wegstecken: holster
scannen, scan, abtasten: scan
radar: radar
bergbau, abbau, schürfen: mining
bergung: salvage
sitz: seat
aussteigen, verlassen: exit
schleudersitz, auswerfen: eject
flugbereit, startbereit: flight ready
selbstzerstörung: self destruct
hupe, hupen: horn
beschleunigen: accelerate
schiff, raumschiff: ship
fahrzeug: vehicle
=zu fuß, =zu fuss: on foot
geschützturm, turm: turret
modus: mode
=auf, =nach, =für, =mit, =von, =den, =dem, =der, =die, =das, =und, =oder, =mein, =meine: the
`,
  fr: `
tangage, tanguer: pitch
lacet: yaw
roulis, rouler, tonneau: roll
translation, glissement, glisser: strafe
latéral, latérale, latéralement: lateral
vertical, verticale, verticalement: vertical
horizontal, horizontale: horizontal
poussée, propulsion, =gaz, =manette des gaz: throttle
vitesse: speed
limiteur: limiter
postcombustion, boost, turbo: boost
frein, freiner, freinage, arrêter: brake
=frein à main: handbrake
découplé, découpler, découplage: decoupled
couplé, coupler: coupled
croisière: cruise
=train d'atterrissage, =train: landing gear
atterrissage, atterrir: landing
demande, demander: request
monter, haut, =en haut, montée: up
déployer, sortir: deploy
rentrer, replier: retract
descendre, bas, =en bas, descente: down
gauche: left
droite: right
avant, avancer, =en avant, devant: forward
arrière, reculer, =en arrière, derrière: back
suivant, suivante, prochain, prochaine: next
précédent, précédente: previous
proche, =le plus proche, =la plus proche: closest
activer, allumer: on
désactiver, éteindre, couper: off
basculer, alterner, bascule: toggle
augmenter, plus: increase
diminuer, réduire, moins: decrease
réinitialiser, réinitialisation, remettre: reset
maintenir, maintien, =appui long: hold
armes, arme, armement: weapon
tirer, =feu, =tir, mitrailler: fire
canons, canon: gun
groupe: group
missiles, missile, roquettes, roquette: missile
lancer, lancement: launch
torpilles, torpille: torpedo
cible, cibler, ciblage, viser: target
verrouiller, verrouillage, accrocher: lock
déverrouiller: unlock
ennemi, ennemis, ennemie, hostile, hostiles: hostile
allié, alliés, ami, amis: friendly
attaquant, attaquants, agresseur: attacker
leurres, leurre, =fusées éclairantes, flares: decoy
paillettes, brouillage, brouilleur, chaff: noise
=contre-mesures, =contre mesures, contremesures: countermeasure
énergie, puissance: power
boucliers, bouclier: shield
moteurs, moteur, réacteurs, réacteur: engine
propulseurs, propulseur: thruster
lumières, lumière, =feux, éclairage: light
phares, phare: headlight
portes, porte: door
ouvrir: open
fermer: close
quantique, quantum: quantum
=saut quantique: quantum jump
=voyage quantique: quantum travel
saut, sauter: jump
voyage: travel
=carte stellaire, =carte des étoiles, =carte du ciel: star map
carte: map
vue: view
caméra: camera
regarder: look
=regarder derrière: look behind
libre: free
zoomer: zoom
marcher: walk
courir, sprinter: sprint
accroupir, =s'accroupir, accroupi: crouch
allonger, =s'allonger, ramper, allongé: prone
recharger: reload
mêlée, =corps à corps: melee
pencher: lean
lampe, torche: flashlight
interagir, utiliser, interaction: interact
ranger, rengainer: holster
scanner, balayer, balayage: scan
radar: radar
minage, miner: mining
récupération, recyclage: salvage
siège: seat
quitter: exit
éjecter, éjection: eject
=prêt au vol, =prêt à voler: flight ready
autodestruction: self destruct
klaxon, klaxonner: horn
accélérer: accelerate
=marche arrière: reverse
vaisseau, navire: ship
véhicule: vehicle
=à pied: on foot
tourelle: turret
mode: mode
=de, =du, =des, =la, =le, =les, =l, =d, =un, =une, =et, =ou, =à, =au, =aux, =en, =pour, =avec, =mon, =ma, =mes: the
`,
  es: `
cabeceo, cabecear: pitch
guiñada, guiñar, =giro lateral: yaw
alabeo, alabear, balanceo, rodar, rodaje: roll
desplazamiento, deslizamiento, deslizar, ametrallar: strafe
lateral, lateralmente: lateral
vertical, verticalmente: vertical
horizontal: horizontal
acelerador, empuje, =gas, propulsión: throttle
velocidad: speed
limitador: limiter
postcombustión, postcombustor, impulso, turbo, boost: boost
freno, frenar, frenado, detener, parar: brake
=freno de mano: handbrake
desacoplado, desacoplar: decoupled
acoplado, acoplar: coupled
crucero: cruise
=tren de aterrizaje, =tren: landing gear
aterrizaje, aterrizar: landing
solicitar, solicitud, pedir, petición: request
arriba, subir: up
desplegar, sacar: deploy
replegar, recoger, guardar: retract
abajo, bajar: down
izquierda: left
derecha: right
adelante, delante, avanzar, delanteros, delanteras, delantero, frontal: forward
atrás, retroceder, traseros, traseras, trasero: back
siguiente, próximo, próxima: next
anterior: previous
cercano, cercana, =más cercano, =más cercana: closest
activar, encender: on
desactivar, apagar: off
alternar, cambiar: toggle
aumentar, =más: increase
disminuir, reducir, =menos: decrease
reiniciar, restablecer, resetear: reset
mantener, mantenido: hold
armas, arma, armamento: weapon
disparar, disparo, =fuego: fire
cañones, cañón: gun
grupo: group
misiles, misil, cohetes, cohete: missile
lanzar, lanzamiento: launch
torpedos, torpedo: torpedo
objetivo, blanco, apuntar: target
fijar, bloquear, fijación: lock
desbloquear, soltar: unlock
enemigo, enemigos, hostil, hostiles: hostile
aliado, aliados, amigo, amigos: friendly
atacante, atacantes: attacker
señuelos, señuelo, bengalas, bengala, flares: decoy
chaff, ruido, interferencia: noise
contramedidas, contramedida: countermeasure
energía, potencia: power
escudos, escudo: shield
motores, motor: engine
propulsores, propulsor: thruster
luces, luz, iluminación: light
faros, faro: headlight
puertas, puerta: door
abrir: open
cerrar: close
cuántico, cuántica, quantum: quantum
=salto cuántico: quantum jump
=viaje cuántico: quantum travel
salto, saltar: jump
viaje: travel
=mapa estelar, =mapa de estrellas: star map
mapa: map
vista: view
cámara: camera
mirar: look
=mirar atrás, =mirar detrás: look behind
libre: free
acercar, zoom: zoom
caminar, andar: walk
correr, esprintar: sprint
agacharse, agachar, agachado: crouch
tumbarse, tumbar, cuerpo a tierra: prone
recargar: reload
=cuerpo a cuerpo: melee
inclinarse, inclinar: lean
linterna: flashlight
interactuar, usar, interacción: interact
enfundar: holster
escanear, escaneo: scan
radar: radar
minería, minar: mining
salvamento, chatarreo, desguace: salvage
asiento: seat
salir, abandonar: exit
eyectar, eyección: eject
=listo para volar: flight ready
autodestrucción: self destruct
bocina, claxon: horn
acelerar: accelerate
=marcha atrás: reverse
nave: ship
vehículo: vehicle
=a pie: on foot
torreta: turret
modo: mode
=de, =del, =la, =el, =los, =las, =al, =un, =una, =y, =o, =a, =en, =para, =con, =por, =mi, =mis: the
`,
};
