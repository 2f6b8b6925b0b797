# The outcomes of the READMEs' runs (read by ReadmeCommand.cmake): one line a
# row, picked by a text of its command (the first line whose text the
# command holds), with the scene ids its row names in their order, the one
# its run ends on and the region checks of its moments' shots.
outcome("unit-evo.txt" IDS 2400 2410 2420 2430 2400 END 2400
  SHOTS "2400_list text 60 250 520 60" "2430_circle filled 280 600 90 140" "-1_detail text 195 175 110 35"
        "-1_presentation text 300 270 100 40")
outcome("arms-sale.txt" IDS 21340 6 2005 5 21340 5 END 5
  SHOTS "5 text 70 565 420 30" "5 text 550 85 75 25" "5 text 280 655 80 40" LOGS "sold 10 arms for 12000 Zod")
outcome("unit-sell.txt" IDS 2100 2200 2005 2200 5 2200 2000 END 2000
  SHOTS "2200_sale text 130 955 30 26" "2200_sale text 95 985 65 26" "2200_sale colour 365 950 195 75"
  LOGS "sold 2 units for 1800 Zod")
outcome("two-party.txt" IDS 15300 2612 12000 12010 10000 11000 11010 END 11010
  LOGS "mission 9004 ends with result 2")
outcome("dimention-key.txt" IDS 16500 16504 END 16504
  SHOTS "16500 text 40 258 170 36" "16500 text 170 380 300 40" "16504 text 38 258 130 28" "16504 text 38 405 120 28"
        "16504 text 415 225 16 16")
outcome("quelhun.txt" IDS 35000 35010 35020 END 35020
  SHOTS "35010 text 205 272 70 30" "35010 colour 35 277 95 95" "35020 text 125 180 360 45" "35020 colour 560 330 50 50"
        "35020 text 565 312 45 14")
outcome("lab.txt" IDS 33000 33100 END 33100
  SHOTS "33000 text 175 310 290 40" "33000 text 298 368 50 28" "33000 text 175 490 290 40"
        "33100 text 125 180 240 40" "33100 text 38 258 200 28" "33100 text 38 405 170 28")
outcome("item-sell-select.txt" IDS 8300 END 8300
  SHOTS "8300 colour 224 628 30 28" "8300 colour 340 628 30 28" "8300 text 95 955 65 26" "8300 colour 365 950 195 75")
outcome("recipe-item.taps" IDS 8400 8410 END 8410
  SHOTS "8410 text 240 185 160 28" "8410 text 160 215 110 30" "8410 text 115 365 100 24" "8410 text 70 772 150 40")
outcome("trade.taps" IDS 30120 30121 END 30121
  SHOTS "30120 colour 325 250 140 50" "30120 text 160 333 100 30" "30120 text 160 493 140 30"
        "30121 text 190 245 100 30" "30121 colour 72 255 95 90" "30121 text 320 755 190 40")
outcome("shop-purchase.txt" IDS 3410 3411 6 END -1
  SHOTS "-1 text 325 572 95 30" "-1 colour 228 533 94 94" "-1 text 280 665 70 36"
  LOGS "request K9uptv50")
outcome("card-battle.taps --width 640 --height 960 --scene-shots DIR" IDS 32002 32001 END 32001
  SHOTS "32002_cutin colour 100 210 90 220" "32002_cutin text 555 495 80 40" "32002_round filled 10 10 80 110"
        "32002_round colour 5 840 190 110" "32002_round text 0 205 160 30" "32002_round text 0 765 120 30"
  LOGS "battle result after 5 round(s)")
outcome("card-battle.taps" IDS 32002 32001 END 32001
  LOGS "battle result after 5 round(s)" "the result touched: back to the card arena top")
outcome("quest-road.txt" IDS 15000 15100 15200 310 15200 15300 13000 12000 12010 10000 END 10000
  LOGS "MissionCheck: mission 9002: start request sent")
outcome("mission-9001.txt" IDS 10000 11000 11010 END 11010 LOGS "mission 9001 ends with result 2")
outcome("story-menu.taps" IDS 1000 30410 310 END 310
  SHOTS "310 text 225 225 190 50" "310 text 270 360 100 40" "310 colour 80 705 190 75")
outcome("library-story.txt" IDS 30430 30440 END 30440
  SHOTS "30440 text 125 180 310 40" "30440 filled 55 455 500 150" "30440 colour 292 380 56 54")
outcome("library-replay.txt" IDS 30410 310 30410 END 30410
  SHOTS "310_talk filled 20 800 600 150" "30410 text 125 180 180 40" "30410 text 38 282 190 30"
        "30410 text 38 412 120 30")
outcome("xqb-preview.txt" IDS 30600 30601 END 30601
  SHOTS "30601 text 48 700 160 32" "30601 colour 330 460 50 100" "30601 colour 112 535 115 112"
  LOGS "the cut-in of combo 8 starts its members")
outcome("arms-dict-sort.txt" IDS 30700 2010 END 2010
  SHOTS "2010 filled 110 360 130 24" "2010 filled 50 385 60 60" "2010 filled 50 480 100 40" "2010 text 205 785 150 40")
outcome("item-dict-sort.txt" IDS 7400 2010 END 2010
  SHOTS "2010 filled 110 360 130 24" "2010 filled 50 385 60 60" "2010 text 205 785 150 40")
outcome("--scene 12000 --mission 9003" IDS 1000 12000 END 12000
  SHOTS "screenshot text 205 247 80 26" "screenshot filled 150 346 60 18" "screenshot differs 345 320 60 10 540 320 60 10"
  LOGS "mission 9003 started")
outcome("road-lose.txt" IDS 1000 15000 15300 13000 12000 10000 10020 6 11000 11700 1000 END 1000
  SHOTS "10020_offer text 240 340 160 40" "10020_offer text 120 600 90 40" "10020_offer text 400 600 90 40"
  LOGS "the party lost: the game over scene ends the battle" "mission 9002 ends with result 3"
       "the whole road is back home")
outcome("sphere-choice.taps" IDS 2500 2510 END 2510
  SHOTS "screenshot text 130 180 180 35" "screenshot colour 28 425 90 90" "screenshot text 180 298 70 30"
        "screenshot colour 512 295 90 90")
outcome("recipe-road.taps" IDS 30000 30500 8400 8410 8400 30500 END 30500
  SHOTS "screenshot text 415 328 130 26" "screenshot colour 40 310 220 380" "screenshot filled 50 770 500 36"
  LOGS "udmD4IZ9 switches reported seen" "cU5i9BmL craft reported: 4HqhTf3a=10 wJsB35iH=3")
outcome("--scene 1900 --tap 340,260@30" IDS 1900 END -1
  SHOTS "screenshot text 125 180 250 40" "screenshot filled 15 330 150 36" "screenshot filled 15 440 180 36")
outcome("--tap 440,560@30 --tap 100,100@60" IDS 1900 END -1
  SHOTS "screenshot filled 290 300 60 240" "screenshot colour 20 42 130 52")
outcome("unit-evo-detail.taps" IDS 2400 2410 END 2410
  SHOTS "screenshot colour 172 462 296 26" "screenshot text 200 465 240 20" "screenshot text 140 438 50 20"
        "screenshot text 475 438 60 20")
outcome("unit-fusion-confirm.taps" IDS 2310 2320 6 2320 2005 END 2005
  SHOTS "2005 colour 68 418 84 84" "2005 colour 168 418 84 84" "2005 text 160 368 320 30" "2005 text 100 765 130 40")
outcome("mission-20101.txt" IDS 10000 11000 11001 11010 11100 11300 11200 11700 1000 END 1000
  LOGS "mission 20101 ends with result 2")
outcome("arms-page.taps" IDS 30700 30701 END 30701
  SHOTS "screenshot text 205 178 170 32" "screenshot colour 298 480 54 110" "screenshot text 40 683 290 30")
outcome("--mission 9001 --frames 200" IDS 1000 10000 END 10000
  SHOTS "10000_footer text 100 690 110 24" "10000_footer text 370 902 220 40" "10000_footer colour 292 607 74 74")
outcome("--autoplay win --frames 2400 --scene-shots DIR" IDS 1000 10000 10010 10000 -1 10000 10080 10000 END 10000
  SHOTS "-1_play colour 280 412 80 360" "10010 filled 40 162 400 40"
  LOGS "the sword game of combo 2 graded FANTASTIC" "scene id 10000 shows its combo")
outcome("--scene 8220 --frames 60 --screenshot items.png" IDS 1000 8220 END 8220
  SHOTS "screenshot filled 30 378 100 100" "screenshot text 44 482 88 22")
outcome("unit-box-scroll.taps" IDS 1000 2100 END 2100
  SHOTS "2100 text 40 240 50 24" "2100 colour 40 840 80 80" "2100 !colour 160 840 80 80")
outcome("--scene 21010 --frames 60 --screenshot equip.png" IDS 1000 21010 END 21010
  SHOTS "screenshot filled 430 372 180 120" "screenshot filled 280 262 70 60")
outcome("--scene 24040 --frames 120 --screenshot learn.png" IDS 1000 24040 END 24040
  SHOTS "screenshot text 60 382 200 30" "screenshot lit 522 426 56 26")
outcome("arms-preview.taps" IDS 1000 21010 END 21010 SHOTS "21010 text 66 492 130 20")
outcome("--scene 5400 --frames 90 --screenshot followers.png" IDS 1000 5400 END 5400
  SHOTS "screenshot text 150 282 80 30" "screenshot colour 40 265 90 90" "screenshot filled 300 805 40 32"
        "screenshot colour 462 800 40 45")
outcome("repeat-options-controls.taps" IDS 1000 12100 END 12100 SHOTS "12100 colour 156 412 123 33" "12100 colour 165 600 240 12")
outcome("unit-detail.taps" IDS 2100 -1 END -1
  SHOTS "-1 text 195 178 80 30" "-1 colour 250 300 235 295" "-1 text 170 252 60 28" "-1_detail text 195 178 80 30")
outcome("unit-page.taps" IDS 7300 7302 2913 END 2913
  SHOTS "2913 text 125 50 150 40" "2913 colour 380 830 60 75" "2913 filled 50 975 400 40")
outcome("description-page.taps" IDS 7300 7302 END 7302 SHOTS "7302_idle filled 466 778 128 70" "7302_cutin filled 0 828 640 60")
outcome("--scene 1000 --scene-shots DIR" IDS 20 -1 1000 END 1000 SHOTS "-1_choice12 filled 285 898 70 28")
outcome("effect-simple.taps" IDS 1900 END -1 SHOTS "-1_effect filled 290 300 60 240")
outcome("effect-trail.taps" IDS 1900 END -1 SHOTS "-1_effect filled 330 600 60 60")
outcome("effect-axis-trail.taps" IDS 1900 END -1 SHOTS "-1_effect filled 150 800 60 60")
outcome("effect-cross-trail.taps" IDS 1900 END -1 SHOTS "-1_effect filled 170 650 80 40")
outcome("effect-emitters.taps" IDS 1900 END -1 SHOTS "-1_effect filled 50 496 142 145")
outcome("effect-polygon.taps" IDS 1900 END -1 SHOTS "-1_effect filled 290 540 60 60")
outcome("effect-model.taps" IDS 1900 END -1 SHOTS "-1_effect filled 420 530 90 80")
outcome("effect-polyline-axis.taps" IDS 1900 END -1 SHOTS "-1_effect filled 270 470 100 120")
outcome("effect-polyline-path.taps" IDS 1900 END -1 SHOTS "-1_effect filled 110 300 70 70")
outcome("effect-mass.taps" IDS 1900 END -1 SHOTS "-1_effect filled 230 560 180 120")
outcome("unit-fusion-play.taps" IDS 2310 2320 6 2320 2005 2330 2310 END 2310
  SHOTS "2330_levelup2 text 290 102 120 36" "2330_rise colour 45 514 280 22" "2330_next colour 225 1005 195 75")
outcome("puzzle-win.txt" IDS 20 -1 41000 -1 41100 -1 1000 END 1000
  SHOTS "41000 colour 40 682 160 160" "41100 colour 200 282 240 60" "-1_wait11 filled 145 835 430 70")
# The screens reached by their scene id alone, each with what its row names.
outcome("--screenshot box.png" IDS 1000 2100 END 2100
  SHOTS "screenshot text 125 180 200 35" "screenshot colour 40 315 80 70" "screenshot text 380 225 50 20")
outcome("--screenshot menu.png" IDS 1000 2000 END 2000
  SHOTS "screenshot colour 75 330 90 90" "screenshot text 90 805 160 40" "screenshot text 385 805 170 40")
outcome("--screenshot partner.png" IDS 1000 24010 END 24010
  SHOTS "screenshot colour 64 382 116 80" "screenshot text 50 473 60 20" "screenshot text 55 755 420 28")
outcome("--screenshot presents.png" IDS 1000 9000 END 9000
  SHOTS "screenshot text 145 300 230 35" "screenshot colour 40 300 80 80" "screenshot text 145 690 330 35")
outcome("--screenshot books.png" IDS 1000 31010 END 31010
  SHOTS "screenshot colour 352 320 86 84" "screenshot text 340 415 110 28" "screenshot colour 440 270 26 24")
outcome("--screenshot fusion.png" IDS 2310 2320 END 2320
  SHOTS "screenshot colour 412 880 200 45" "screenshot colour 45 880 90 45" "screenshot text 170 870 140 22")
outcome("--screenshot options.png" IDS 1000 12100 END 12100
  SHOTS "screenshot text 20 275 130 35" "screenshot colour 340 410 116 36" "screenshot filled 135 588 44 44"
        "screenshot colour 32 702 26 26")
outcome("--screenshot office.png" IDS 1000 30100 END 30100
  SHOTS "screenshot colour 40 310 220 300" "screenshot text 430 445 100 30" "screenshot filled 368 445 26 30"
        "screenshot filled 50 770 460 36")
outcome("--screenshot dev.png" IDS 1000 1900 END 1900
  SHOTS "screenshot colour 300 220 80 80" "screenshot filled 100 125 80 70" "screenshot colour 400 320 80 80")
# The built-in scenes: the engine's demo (its title, disc, star and strip's
# cell) and the linked polyline's squares and the beam between them.
outcome("--demo --frames 30 --screenshot shot.png"
  SHOTS "screenshot text 169 62 302 71" "screenshot colour 258 249 124 124" "screenshot colour 267 711 107 89"
        "screenshot colour 53 969 133 107")
outcome("--scene effects-polyline-links"
  SHOTS "screenshot colour 230 320 20 20" "screenshot colour 490 320 20 20" "screenshot filled 270 305 200 50")
# The consoles over the developer menu: the engine console reads standard
# input once the menu runs; the remote console listens for its client.
outcome("--scene 1900 --engine-console" IDS 1000 1900 END 1900
  SHOTS "screenshot colour 300 220 80 80" "screenshot filled 100 125 80 70"
  LOGS "engine console reading standard input on" "engine console listening on 127.0.0.1:")
outcome("--scene 1900 --dev-console" IDS 1000 1900 END 1900 LOGS "developer console listening on 127.0.0.1:")
outcome("scripts/run --width 640 --height 960" IDS 1 7 30 15 20 1000 2000 2100 2000 1000 4000 4100 4110 4100 4000 1000
  15000 15100 15200 15300 13000 12000 10000 11000 11001 11010 11100 11300 11200 11700 1000 END 1000
  LOGS "the home scene runs: the road is done after ")
