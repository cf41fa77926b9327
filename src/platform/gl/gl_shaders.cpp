/*
 * Holds the GLSL of every program as raw strings, which meet as pairs: what a vertex stage puts
 * out, its fragment stage must take in under the same name and type. The scene and sky stages do
 * most of their work per vertex and hand on colour, light and a fog share, where 1 keeps the
 * surface and 0 is all fog. kPostVertex supplies only vUv, and the night-vision, grayscale and
 * copy stages read a finished picture with it. uSunDirection points away from the sun in the scene
 * but towards it in the sky, so one value cannot serve both. Each source opens with #version,
 * which must precede other GLSL, so a variant's #define lines belong after it.
 */
#include "platform/gl/gl_shaders.h"

namespace rl::gl {

// Light and fog are worked out per vertex: the software renderer shades every pixel of the
// terrain, and per-vertex terms cost the same on dense ground and look the same in fog.
const char* const kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uUnlit;
uniform int uFogMode;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogParams;  // density, start, end
#ifdef SKINNED
// A skinned mesh: every copy's part matrices stand in a float texture, 64 to a row of four texels
// each; a vertex blends the parts it names by their weights.
layout(location = 8) in vec4 aBones;
layout(location = 9) in vec4 aWeights;
uniform highp sampler2D uParts;
uniform float uLamp;  // 1 under night-vision goggles
uniform int uFirstPart;
uniform int uPartCount;
// 1 in the dark, 0 by day, told by the sky's light, not the sun's: a bright moon is still night.
float NightOf(vec3 ambient) { return clamp((0.3 - dot(ambient, vec3(0.30, 0.59, 0.11))) * 5.0, 0.0, 1.0); }
mat4 PartMatrix(int i) {
    ivec2 at = ivec2((i % 64) * 4, i / 64);
    return mat4(texelFetch(uParts, at, 0), texelFetch(uParts, at + ivec2(1, 0), 0),
                texelFetch(uParts, at + ivec2(2, 0), 0), texelFetch(uParts, at + ivec2(3, 0), 0));
}
#endif
out vec3 vWorld;
out vec3 vLightFront;
out vec3 vLightBack;
out float vFog;
out vec4 vColor;
out vec2 vUv;
void main() {
#ifdef SKINNED
    int first = uFirstPart + gl_InstanceID * uPartCount;
    mat4 model = PartMatrix(first + int(aBones.x)) * aWeights.x;
    if (aWeights.y > 0.0) model += PartMatrix(first + int(aBones.y)) * aWeights.y;
    if (aWeights.z > 0.0) model += PartMatrix(first + int(aBones.z)) * aWeights.z;
    if (aWeights.w > 0.0) model += PartMatrix(first + int(aBones.w)) * aWeights.w;
#else
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
#endif
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vec3 n = normalize(mat3(model) * aNormal);
    float facing = dot(n, -uSunDirection);
    vLightFront = uUnlit != 0 ? vec3(1.0) : uAmbient + uSunColor * max(facing, 0.0);
    vLightBack = uUnlit != 0 ? vec3(1.0) : uAmbient + uSunColor * max(-facing, 0.0);
#ifdef SKINNED
    // The copy's look (SkinLook): coat and dappling in the first instance column; rim, wrap and eye
    // shine in the second. Fur takes the coat as much as its first texture coordinate says.
    vec4 coat = aModel0;
    vec4 look = aModel1;
    vec3 toEye = normalize(uCameraPosition - world.xyz);
    if (uUnlit == 0) {
        // Soft light wrapping round the form, and a rim of sky and sun light on the outline, strongest
        // when the light comes from behind the body and in the dark, where the outline is what shows.
        float dark = NightOf(uAmbient);
        // By moonlight a coat catches more than the grass does: the moonlit sky silvers the back, and
        // fur against the moon glows along its outline, so an animal reads as a lit body with a dark
        // flank, not a black cut-out.
        float night = dark * step(0.001, look.x);
        float soft = max((facing + look.y) / (1.0 + look.y), 0.0);
        float top = max(n.y, 0.0);
        float sky = night * (0.04 + 0.45 * top * top);
        float edge = 1.0 - max(dot(n, toEye), 0.0);
        float against = max(dot(uSunDirection, toEye), 0.0);
        // In the dark the rim lies on the outline's moon side; the side away stays dark.
        float moonSide = mix(1.0, clamp(dot(n, -uSunDirection) + 0.4, 0.0, 1.0), night);
        vec3 rim = look.x * (0.35 + 0.65 * dark * moonSide) * edge * edge *
                   (uAmbient * 2.0 + uSunColor * (0.25 + 0.75 * against) * (1.0 + night * moonSide * 1.5 * against));
        // Fur between the hunter and the moon glows round its outline, broader than the rim.
        float halo = night * look.x * edge * against * against * (0.65 + 0.95 * moonSide);
        // The goggles' lamp lights what the hunter looks at.
        vLightFront = uAmbient + uSunColor * (soft + sky + halo) + rim + vec3(uLamp * 2.5 * max(dot(n, toEye), 0.0));
        vLightBack = vLightFront;
        // Eyes return a light from behind the viewer (the moon at the hunter's back, the goggles'
        // lamp), and show it only where the night is dark. A shining eye swells with its distance (by
        // 0.12 % of it at full shine), so the scope still finds it a pixel or two across far off.
        float behind = max(dot(-uSunDirection, toEye), 0.0);
        float shine = look.z * aUv.y * dark * max(0.1 + 0.9 * behind * behind, uLamp);
        vLightFront += vec3(16.0, 18.0, 12.0) * shine;
        world.xyz += n * (shine * 0.0012 * length(uCameraPosition - world.xyz));
    }
    float dapple = 1.0 + step(0.001, look.x) * (0.06 * sin(dot(aPosition, vec3(23.0, 9.0, 17.0)) + coat.w) +
                                                0.04 * sin(dot(aPosition, vec3(-7.0, 31.0, 13.0)) + 2.0 * coat.w));
    vec4 fur = vec4(aColor.rgb * mix(vec3(1.0), coat.rgb * dapple, aUv.x), aColor.a);
    // Colours fade by moonlight: a coat shows more of its lightness than its hue.
    if (uUnlit == 0) fur.rgb = mix(fur.rgb, vec3(dot(fur.rgb, vec3(0.30, 0.59, 0.11))), NightOf(uAmbient) * 0.5);
#endif
    float d = length(uCameraPosition - world.xyz);
    if (uFogMode == 0) vFog = 1.0;
    else if (uFogMode == 1) vFog = clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
    else if (uFogMode == 2) vFog = exp(-uFogParams.x * d);
    else vFog = exp(-(uFogParams.x * d) * (uFogParams.x * d));
#ifdef SKINNED
    vColor = fur;
#else
    vColor = aColor;
#endif
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Compiled in variants (FLAT, TEXTURED, DOUBLE_SIDED, WATER, and SKINNED for the vertices): the software
// renderer runs both sides of a branch, so a feature a draw does not use must not be in its program.
const char* const kSceneFragment = R"(#version 330 core
precision highp float;
in vec3 vWorld;
in vec3 vLightFront;
in vec3 vLightBack;
in float vFog;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uUnlit;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
#ifdef WATER
uniform float uTime;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
// The slope of a few crossing ripples at a point of the surface, fading with distance so far water
// lies calm instead of shimmering.
vec2 Ripples(vec2 p, float t, float fade) {
    const vec4 dirX = vec4(0.81, -0.45, 0.24, -0.93);
    const vec4 dirZ = vec4(0.59, 0.89, -0.97, 0.37);
    const vec4 k = vec4(0.55, 0.83, 1.37, 2.11);    // wave numbers
    const vec4 w = vec4(1.1, 1.45, 1.9, 2.6);       // angular speeds
    const vec4 a = vec4(0.05, 0.035, 0.022, 0.014);  // heights
    vec4 phase = (dirX * p.x + dirZ * p.y) * k + w * t;
    vec4 s = a * k * cos(phase) * fade;
    return vec2(dot(s, dirX), dot(s, dirZ));
}
#endif
layout(location = 0) out vec4 oColor;
void main() {
    vec4 base = vColor * uColor;
#ifdef WATER
    vec3 toEye = uCameraPosition - vWorld;
    float far = length(toEye);
    vec2 slope = Ripples(vWorld.xz, uTime, 1.0 / (1.0 + far * 0.02));
    vec3 n = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 v = toEye / far;
    float facing = max(dot(n, v), 0.0);
    float f = 1.0 - facing;
    float fresnel = 0.03 + 0.97 * f * f * f * f * f;
    vec3 r = reflect(-v, n);
    vec3 sky = mix(uHorizonColor, uSkyColor, sqrt(clamp(r.y, 0.0, 1.0)));
    float glint = pow(max(dot(r, -uSunDirection), 0.0), 180.0);
    vec3 lit = mix(base.rgb * vLightFront, sky, fresnel) + uSunColor * glint * 1.6;
    oColor = vec4(mix(uFogColor, lit, vFog), base.a);
#else
#ifdef TEXTURED
    base *= texture(uTexture, vUv);
#endif
#if defined(FLAT)
    // A mesh without normals is shaded per face.
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(n, uCameraPosition - vWorld) < 0.0) n = -n;
    vec3 light = uUnlit != 0 ? vec3(1.0) : uAmbient + uSunColor * max(dot(n, -uSunDirection), 0.0);
#elif defined(DOUBLE_SIDED)
    vec3 light = gl_FrontFacing ? vLightFront : vLightBack;
#else
    vec3 light = vLightFront;
#endif
    oColor = vec4(mix(uFogColor, base.rgb * light, vFog), base.a);
#endif
}
)";

// The sky: a dome round the camera, the sun's disc and the stars, all on the far plane. Colours
// are worked out per vertex so a pixel of sky costs next to nothing.
const char* const kSkyVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform int uMode;  // 0 dome, 1 sun disc, 2 stars
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
uniform vec3 uGroundColor;
uniform vec3 uSunColor;
uniform vec3 uSunDirection;  // towards the sun, unit length
uniform vec2 uSunScreenRadius;  // the disc's radius in clip units per w, across and up
uniform vec4 uTint;
uniform float uExposure;
uniform int uFog;
uniform vec3 uFogColor;
out vec4 vColor;
void main() {
    vec3 dir;
    vec3 rgb;
    if (uMode == 1) {
        dir = uSunDirection;
        rgb = uSunColor;
    } else {
        dir = normalize(aPosition);
        if (uMode == 0) {
            if (dir.y >= 0.0) rgb = mix(uHorizonColor, uSkyColor, sqrt(dir.y));
            else rgb = mix(uHorizonColor, uGroundColor, min(1.0, -dir.y * 6.0));
            float g = max(dot(dir, uSunDirection), 0.0);
            g *= g; g *= g; g *= g; g *= g; g *= g;  // a soft halo: cos^32
            rgb = mix(rgb, uSunColor, g * 0.35);
        } else {
            rgb = aColor.rgb * smoothstep(0.0, 0.15, dir.y);
        }
    }
    if (uFog != 0) rgb = mix(uFogColor, rgb, smoothstep(-0.02, 0.3, dir.y));
    vColor = vec4(rgb * uTint.rgb * uExposure, 1.0);
    vec4 p = uViewProjection * vec4(uCameraPosition + dir * 10.0, 1.0);
    // The sun's disc is laid out on the screen round its centre, so it stays round anywhere in the
    // view (a disc across the sky would be stretched into an oval near the edges).
    if (uMode == 1) p.xy += aPosition.xy * uSunScreenRadius * p.w;
    gl_Position = p.xyww;
    gl_PointSize = 2.0;
}
)";

// Everything is settled by kSkyVertex, so dome, sun disc and stars share this stage and it needs
// no mode of its own. The alpha that arrives is 1 in all three modes: a star near the horizon
// fades through its colour, not through alpha. At a height of 0.075, for example, smoothstep(0.0,
// 0.15, 0.075) gives 0.5 and the star has half its brightness before tint and exposure. Nothing is
// clamped here, so an exposure that lifts a colour over 1 is cut off only when it is written to a
// target of fixed range.
const char* const kSkyFragment = R"(#version 330 core
precision mediump float;
in vec4 vColor;
layout(location = 0) out vec4 oColor;
void main() { oColor = vColor; }
)";

// One triangle over the whole picture, or with uDisc a fan of uDisc.z triangles round its middle:
// uDisc.x their reach in heights of the picture, uDisc.y its width over its height.
const char* const kPostVertex = R"(#version 330 core
uniform vec3 uDisc;
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    if (uDisc.x > 0.0) {
        int corner = gl_VertexID % 3;
        float a = float(gl_VertexID / 3 + (corner == 2 ? 1 : 0)) * (6.2831853 / uDisc.z);
        p = corner == 0 ? vec2(0.5) : vec2(0.5) + uDisc.x * vec2(cos(a) / uDisc.y, sin(a));
    }
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Amplified green light, grain that moves with time, scan lines and the round edge of the tube.
// uTube is the goggles' gain, grain and time. With uUnderShown, what alpha 0 marks was drawn by a
// camera under the top one wearing goggles of its own, of gain uUnderLum and the same grain and
// time: it gets those first, clamped and rounded as a picture in between would be, then these.
const char* const kNightVisionFragment = R"(#version 330 core
precision highp float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uResolution;
uniform vec3 uTube;
uniform float uUnderLum;
uniform float uUnderShown;
uniform vec2 uFade;  // the tube's edge: it darkens from x and is black past y (heights off the middle)
layout(location = 0) out vec4 oColor;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
vec3 Green(vec3 c, float gain, float scan, float grain) {
    float l = max(dot(c, vec3(0.30, 0.59, 0.11)) * gain * scan + grain * uTube.y, 0.0) + 0.04;
    return vec3(0.12, 1.0, 0.18) * l + vec3(0.3, 0.5, 0.3) * max(l - 1.0, 0.0);
}
void main() {
    vec4 c = texture(uSource, vUv);
    vec2 px = floor(vUv * uResolution);
    float grain = Hash(px + vec2(fract(uTube.z * 7.31) * 531.0, fract(uTube.z * 3.17) * 97.0)) - 0.5;
    float scan = 0.9 + 0.1 * sin(vUv.y * uResolution.y * 1.4 + uTube.z * 12.0);
    vec2 d = (vUv - 0.5) * vec2(uResolution.x / uResolution.y, 1.0);
    float vignette = 1.0 - smoothstep(uFade.x, uFade.y, length(d));
    vec3 top = Green(c.rgb, uTube.x, scan, grain) * vignette;
    if (uUnderShown > 0.5) {
        vec3 first = floor(clamp(Green(c.rgb, uUnderLum, scan, grain) * vignette, 0.0, 1.0) * 255.0 + 0.5) / 255.0;
        top = mix(Green(first, uTube.x, scan, grain) * vignette, top, c.a);
    }
    oColor = vec4(top, 1.0);
}
)";

// Blends each pixel towards its own lightness. The weights add up to 1, so white stays white and a
// grey pixel does not change at any amount. Pure red at amount 0.5 has l = 0.30 and comes out as
// (0.65, 0.15, 0.15). The clamp matters because mix runs on past its ends: an amount of 1.5 would
// overshoot grey into the opposite hue. Alpha is written as 1, which wipes the mark that
// kNightVisionFragment reads from its source, so a picture that still needs that mark must not
// pass through here first; kCopyFragment keeps it. The uniform is called plain amount, and the
// code that sets it must use that name.
const char* const kGrayscaleFragment = R"(#version 330 core
precision highp float;
in vec2 vUv;
uniform sampler2D uSource;
uniform float amount;
layout(location = 0) out vec4 oColor;
void main() {
    vec3 c = texture(uSource, vUv).rgb;
    float l = dot(c, vec3(0.30, 0.59, 0.11));
    oColor = vec4(mix(c, vec3(l), clamp(amount, 0.0, 1.0)), 1.0);
}
)";

// The cameras' smaller picture stretched over the screen, filtered as the texture says (linear).
const char* const kCopyFragment = R"(#version 330 core
precision highp float;
in vec2 vUv;
uniform sampler2D uSource;
layout(location = 0) out vec4 oColor;
void main() { oColor = texture(uSource, vUv); }
)";

// Maps positions counted from the top left, y downwards, to clip space, where y runs upwards;
// hence the 1.0 - in the second term. With uScreen at 1280 x 720, the point (0, 0) lands on (-1,
// 1) and (320, 180) on (-0.5, 0.5). uScreen must be in the same units as aPosition, and neither
// side may be zero, since both are divisors. All vertices get depth 0, so depth cannot sort
// overlapping pieces and the order of drawing has to. Locations 1 and 2 hold texture coordinates
// and colour here, while the scene has its normal at 1 and its coordinates at 3, so the two vertex
// layouts are not interchangeable.
const char* const kGuiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kGuiFragment = R"(#version 330 core
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 oColor;
void main() { oColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace rl::gl
